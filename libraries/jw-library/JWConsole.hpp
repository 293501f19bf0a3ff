#pragma once

#include <memory>
#include <vector>

#include "libraries/jw-library/JWCommandPool.hpp"
#include "libraries/stage/widgets/EditBox.hpp"

namespace jw {

class Console;

namespace detail {

/// Hands each line that is entered to the console's command pools.
class ConsoleDelegate : public stage::EditBoxDelegate {
public:
    explicit ConsoleDelegate(Console* console) : console_{console} {}

    void editBoxReturn(stage::EditBox* box) override;

private:
    Console* console_;
};

} // namespace detail

/// A line for typing commands during development. It can be dragged about, and dialogs do not pause it.
class Console : public stage::Widget {
public:
    static Console* create();
    ~Console() override;

    /// Pools are offered a line in the order in which they were added, until one accepts it.
    void addCommandPool(std::unique_ptr<detail::CommandPoolBase> pool);

    bool onTouchBegan(const stage::Touch& touch, stage::Event& event) override;
    void onTouchMoved(const stage::Touch& touch, stage::Event& event) override;

protected:
    bool init() override;

private:
    friend class detail::ConsoleDelegate;

    void addEditBox();

    std::vector<std::unique_ptr<detail::CommandPoolBase>> commandPools_;
    stage::Ref<stage::EditBox> editBox_;
    std::unique_ptr<detail::ConsoleDelegate> delegate_;
};

} // namespace jw
