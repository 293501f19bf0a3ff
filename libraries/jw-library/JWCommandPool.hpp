#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "libraries/jw-library/JWDataTraits.hpp"

namespace jw {

using Tokens = std::vector<std::string>;

namespace detail {

class CommandPoolBase {
public:
    virtual ~CommandPoolBase() = default;

    /// Runs the first command that accepts the tokens; false when none does.
    virtual bool process(const Tokens& tokens) = 0;

protected:
    /// The tokens that stand where the pattern has "%"; nothing when the others do not all equal the pattern's.
    static std::optional<Tokens> match(const Tokens& pattern, const Tokens& tokens);
};

} // namespace detail

/// Console commands that take the same kinds of arguments.
template <class... Arguments>
class CommandPool : public detail::CommandPoolBase {
public:
    using Function = std::function<void(const Arguments&...)>;

    /// In `pattern`, "%" stands for the next argument. Write the other tokens in upper case, as the console sends them.
    void addCommand(Tokens pattern, Function function) {
        commands_.emplace_back(std::move(pattern), std::move(function));
    }

    bool process(const Tokens& tokens) override {
        for (const auto& [pattern, function] : commands_) {
            const auto captured = match(pattern, tokens);
            if (const auto arguments = captured ? convert(*captured) : std::nullopt) {
                std::apply(Function{function}, *arguments); // A copy, since it may add commands.
                return true;
            }
        }
        return false;
    }

private:
    static std::optional<std::tuple<Arguments...>> convert([[maybe_unused]] const Tokens& captured) {
        try {
            [[maybe_unused]] std::size_t next = 0;
            return std::tuple<Arguments...>{DataTraits<Arguments>::load(captured.at(next++))...};
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    std::vector<std::pair<Tokens, Function>> commands_;
};

} // namespace jw
