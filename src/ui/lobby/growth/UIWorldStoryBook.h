#pragma once

#include "engine/scene/Component.h"

class Button;
class Grid;
class Label;
class ScrollView;
class UIWorldStoryBook;
struct TStoryBook;

/// One story of the book, by its title.
class UIWorldStoryBookSlot final : public Component {
public:
    void SetInit(UIWorldStoryBook& inEventSender, const TStoryBook& inStoryBook);
    void OnClickBtn();
    /// Marks the slot while its story is the one on the page.
    void SetSelectMark(const TStoryBook* inShown);

private:
    Ref<Label> title;
    Ref<Button> clickButton;
    Ref<SceneObject> disableMark;  // every story can be read, so it stays hidden
    Ref<SceneObject> selectMark;
    const TStoryBook* storyBook = nullptr;
    Ref<UIWorldStoryBook> eventSender;

    COMPONENT(UIWorldStoryBookSlot, Component, title, clickButton, disableMark, selectMark)
};

/// The stories of the game: titles on the left, the chosen one's text on the right.
class UIWorldStoryBook final : public Component {
public:
    void SetInit();
    void ShowStoryBook();
    void OnSelectSlot(const TStoryBook& inStoryBook);
    void OnCloseBtn();
    bool IsOpen() const { return root->IsShown(); }

private:
    void CreateList();

    Ref<SceneObject> root;
    Ref<ScrollView> scrollView;
    Ref<Grid> grid;
    Ref<Label> storyLabel;
    Ref<Button> closeButton;
    Ref<SceneObject> storySlotPrefab;

    COMPONENT(UIWorldStoryBook, Component, root, scrollView, grid, storyLabel, closeButton, storySlotPrefab)
};
