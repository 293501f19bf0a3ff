#pragma once

#include <cstdint>
#include <memory>

namespace vesko {

/// The place for a service that would bring messages to the player. The game has none.
class MessageInterface {
public:
    virtual ~MessageInterface() = default;
};

class MessageFactory {
public:
    enum class Type : std::int32_t { None = 0 };

    static std::unique_ptr<MessageInterface> create(Type /*type*/) { return nullptr; }
};

} // namespace vesko
