#pragma once

#include "libraries/stage/widgets/Widget.hpp"

namespace jw::detail {

/// Carries a handler from a screen's selector resolver to the widget whose "block" property is being read.
///
/// The reader knows only member functions of one shape, while screens bind any function. So the resolver leaves its
/// function here and answers with `DummyRef::dummyFunction`, and `UiWidgetLoader` hands it to the widget straight
/// after.
class UiWidgetCallback {
public:
    using ClickCallback = stage::Widget::ClickListener;
    using TouchCallback = stage::Widget::TouchEventListener;

    static UiWidgetCallback* getInstance();

    /// Each clears the other.
    void setActiveClickCallback(ClickCallback callback);
    void setActiveTouchCallback(TouchCallback callback);

    const ClickCallback& getActiveClickCallback() const { return clickCallback_; }
    const TouchCallback& getActiveTouchCallback() const { return touchCallback_; }

private:
    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
};

class DummyRef : public stage::Object {
public:
    /// Stands for "the selector is taken": `static_cast<stage::MenuHandler>(&DummyRef::dummyFunction)`.
    void dummyFunction(stage::Object* /*sender*/) {}
};

} // namespace jw::detail
