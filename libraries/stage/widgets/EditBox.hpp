#pragma once

#include <string>
#include <string_view>

#include "libraries/stage/widgets/Widget.hpp"

namespace stage {

class EditBox;
class Label;
class NineSlice;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    virtual void editBoxEditingDidBegin(EditBox* /*box*/) {}
    virtual void editBoxEditingDidEnd(EditBox* /*box*/) {}
    /// Only for what is typed or erased, not for `setText`.
    virtual void editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
    /// The return key has ended the editing.
    virtual void editBoxReturn(EditBox* /*box*/) {}
};

/// One line of text that the player types. A tap starts the editing; the return key, the back key or a touch elsewhere
/// ends it. One box is edited at a time.
class EditBox : public Widget {
public:
    /// The background, which may be null, is stretched over the box.
    static EditBox* create(Size size, NineSlice* background = nullptr);
    ~EditBox() override;

    const std::string& text() const;
    void setText(std::string_view text);

    void setFont(std::string_view name, float size);
    void setTextColor(Color color);
    /// Whether the letters a to z are typed as capitals.
    void setCapitalizes(bool capitalizes) { capitalizes_ = capitalizes; }
    /// The delegate is not owned.
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }

    /// Makes a tap start the editing. That is the touch-event listener of a new box, until another replaces it.
    void beginEditingOnTap();

    bool isEditing() const;
    void beginEditing();
    void endEditing();

    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onExit() override;

protected:
    bool init() override;
    void initRenderers() override;
    void onResized() override { layOut(); }
    void drawTree(DrawList& list, const Transform& world) override;

private:
    void type(std::string_view typed);
    void press(Key key);
    void edit(const std::string& line);
    void layOut();

    NineSlice* background_ = nullptr;
    Label* label_ = nullptr;
    Node* caret_ = nullptr;
    EditBoxDelegate* delegate_ = nullptr;
    bool capitalizes_ = false;
};

} // namespace stage
