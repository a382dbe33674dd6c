#pragma once

#include "engine/widgets/Panel.h"

/// A panel whose `content` object is moved by drags on anything inside and by the wheel, glides on, and springs back
/// within the bounds of its shown widgets. Content smaller than the panel rests at the top left. Its marks, when it has
/// them, show while there is more of the content beyond the panel's start (left or top) or end (right or bottom), and
/// a mark that is a button glides the content on by most of a page towards its side.
class ScrollView final : public Panel {
public:
    enum class Movement { Vertical, Horizontal, Free };
    BOOST_DESCRIBE_NESTED_ENUM(Movement, Vertical, Horizontal, Free)

    void OnCreate() override;
    void OnFrame() override;

    /// Back to the start of the list; a view that is not `bounded` goes back to where its content began.
    void ResetPosition();
    /// Glides until the object is in the middle.
    void CenterOn(SceneObject& inChild);
    SceneObject* CenteredObject() const { return centered; }

    // From the touch router
    void DragBy(Vec2 inScreenDelta);
    void EndDrag();
    void ScrollBy(float inNotches);

    Ref<SceneObject> content;
    Ref<SceneObject> beforeMark, afterMark;  // outside the panel, or they would be clipped
    std::function<void(SceneObject&)> onCenter;

private:
    Vec2 Axes() const;
    std::optional<Rect> ContentBounds() const;
    Vec2 WayBackInside() const;
    void Shift(Vec2 inOffset);
    void CenterOnNearest(Vec2 inLead);
    void ShowMarks();
    void GlidePage(float inWay);  // 1 towards the start, -1 towards the end

    Movement movement = Movement::Vertical;
    bool bounded = true;
    bool centerOnChild = false;  // a drag ends with the content's nearest child in the middle
    float padding = 6;

    Vec3 home{0};
    Vec2 momentum{0};  // units a frame
    Ref<SceneObject> centered;
    bool isDragged = false;

    COMPONENT(ScrollView, Panel, content, beforeMark, afterMark, movement, bounded, centerOnChild, padding)
};
