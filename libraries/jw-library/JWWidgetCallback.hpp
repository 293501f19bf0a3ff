#pragma once

#include <vector>

#include "libraries/stage/widgets/Widget.hpp"

namespace jw::detail {

/// Carries a handler from a screen's selector resolver to the widget whose "block" property is being read.
///
/// The reader knows only member functions of one shape, while screens bind any function. So the resolver leaves its
/// function here and answers with `DummyRef::dummyFunction`, and `UiWidgetLoader` hands it to the widget straight
/// after.
///
/// A node may read a file as it is made or once it is loaded, so each reading under way has a function of its own: one
/// read inside another neither takes nor drops what the other has left pending.
class UiWidgetCallback {
public:
    using ClickCallback = stage::Widget::ClickListener;
    using TouchCallback = stage::Widget::TouchEventListener;

    static UiWidgetCallback* getInstance();

    /// Each clears the other. These four work on the innermost reading under way.
    void setActiveClickCallback(ClickCallback callback);
    void setActiveTouchCallback(TouchCallback callback);

    const ClickCallback& getActiveClickCallback() const { return current().click; }
    const TouchCallback& getActiveTouchCallback() const { return current().touch; }

private:
    struct Pending {
        TouchCallback touch;
        ClickCallback click;
    };

    Pending& current();
    const Pending& current() const;

    /// By the count of readings under way, from none.
    std::vector<Pending> pending_;
};

class DummyRef : public stage::Object {
public:
    /// Stands for "the selector is taken": `static_cast<stage::MenuHandler>(&DummyRef::dummyFunction)`.
    void dummyFunction(stage::Object* /*sender*/) {}
};

} // namespace jw::detail
