#include "platform/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/InputField.h"
#include "platform/ui/KeyPresses.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"

namespace platform {

namespace {

// A widget the focus can sit on, with its rectangle on the canvas and the
// innermost scrolling container it lies in, if any.
struct Candidate {
    Component* widget;
    Rect rect;
    ScrollView* scroller;
};

// The first button, slider or text field on `object` that takes pointers now.
Component* focusable(GameObject& object) {
    if (auto* b = object.getComponent<Button>(); b && b->acceptsPointer()) return b;
    if (auto* s = object.getComponent<Slider>(); s && s->acceptsPointer()) return s;
    if (auto* f = object.getComponent<InputField>(); f && f->acceptsPointer()) return f;
    return nullptr;
}

// The scope an object's widgets belong to: its own, or the nearest above it.
FocusScope* scopeOf(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (auto* scope = o->getComponent<FocusScope>()) return scope;
    }
    return nullptr;
}

// Whether `view` has more content than it shows, on an axis it scrolls.
bool canScroll(const ScrollView& view) {
    const RectTransform* content = view.content.get();
    const auto* area = view.gameObject().getComponent<RectTransform>();
    if (!content || !area) return false;
    const Vec2 more = content->rect().size() - area->rect().size();
    return (view.vertical && more.y > 0.0f) || (view.horizontal && more.x > 0.0f);
}

// Walks the canvases as they are drawn: the shown scopes in that order, and
// every shown widget that can take the focus with the scope it belongs to.
// Widgets scrolled out of their container's view count too: focusing one
// scrolls it into view. A scrolling container with nothing to focus inside
// (a page of text) that has more to show takes the focus itself, so the
// arrows can scroll it.
class Survey : public CanvasVisitor {
  public:
    struct Entry {
        FocusScope* scope;
        Candidate candidate;
    };
    std::vector<FocusScope*> scopes;
    std::vector<Entry> widgets;

    void visit(GameObject& object) override {
        // Only a scrolling container clips, right after its own visit.
        visited_ = object.getComponent<ScrollView>();
        if (auto* scope = object.getComponent<FocusScope>()) scopes.push_back(scope);
        Component* widget = focusable(object);
        const auto* area = object.getComponent<RectTransform>();
        if (widget && area) add(object, widget, area->rect());
    }
    void enterClip(const Rect& r) override { open_.push_back({visited_, r, widgets.size()}); }
    void leaveClip() override {
        const Open view = open_.back();
        open_.pop_back();
        if (view.scroller && widgets.size() == view.firstWidget && canScroll(*view.scroller)) {
            add(view.scroller->gameObject(), view.scroller, view.rect);
        }
    }

  private:
    // A scrolling container being walked, and where its widgets begin.
    struct Open {
        ScrollView* scroller;
        Rect rect;
        std::size_t firstWidget;
    };
    void add(const GameObject& object, Component* widget, const Rect& rect) {
        ScrollView* scroller = open_.empty() ? nullptr : open_.back().scroller;
        if (FocusScope* scope = scopeOf(object))
            widgets.push_back({scope, {widget, rect, scroller}});
    }

    ScrollView* visited_ = nullptr;
    std::vector<Open> open_;
};

// How far the span min..max must move to lie inside viewMin..viewMax (0 when
// it does; its start first when it is the larger).
float intoView(float min, float max, float viewMin, float viewMax) {
    if (max > viewMax) return std::max(viewMax - max, viewMin - min);
    if (min < viewMin) return viewMin - min;
    return 0.0f;
}

// Scrolls the container around a newly focused widget so all of it shows.
void reveal(const Candidate& c) {
    if (!c.scroller) return;
    const auto* view = c.scroller->gameObject().getComponent<RectTransform>();
    if (!view) return;
    const Rect v = view->rect();
    c.scroller->scrollBy({intoView(c.rect.min.x, c.rect.max.x, v.min.x, v.max.x),
                          intoView(c.rect.min.y, c.rect.max.y, v.min.y, v.max.y)});
}

void focusOn(FocusScope& scope, const Candidate* c) {
    scope.setFocus(c ? c->widget : nullptr);
    if (c) reveal(*c);
}

bool anyPressed(const KeyPresses& keys, std::span<const std::string_view> names) {
    return std::any_of(names.begin(), names.end(),
                       [&keys](std::string_view n) { return keys.keyPressed(n); });
}

// Takes every press of these names; true when there was one.
template <typename Names>
bool takeAny(KeyPresses& keys, const Names& names) {
    bool taken = false;
    for (const auto& name : names) taken = keys.takeKey(name) || taken;
    return taken;
}

// The widget highest on the panel, the leftmost of those at the same height.
Component* topLeft(const std::vector<Candidate>& candidates) {
    const auto best = std::min_element(candidates.begin(), candidates.end(),
                                       [](const Candidate& a, const Candidate& b) {
                                           if (a.rect.max.y != b.rect.max.y) {
                                               return a.rect.max.y > b.rect.max.y;
                                           }
                                           return a.rect.min.x < b.rect.min.x;
                                       });
    return best == candidates.end() ? nullptr : best->widget;
}

const Candidate* find(const std::vector<Candidate>& candidates, const Component* widget) {
    for (const Candidate& c : candidates) {
        if (c.widget == widget) return &c;
    }
    return nullptr;
}

// How much two spans overlap (negative: the gap between them).
float overlap(float minA, float maxA, float minB, float maxB) {
    return std::min(maxA, maxB) - std::max(minA, minB);
}

// The nearest widget from `from` in direction `dir` (a unit axis), by the
// distance between centres along the direction plus the distance across it.
// Widgets in line with it (overlapping it across the direction) come before
// all others, and among those the distance across counts twice, so a widget
// straight ahead beats one nearer but off to the side.
const Candidate* nearest(const std::vector<Candidate>& candidates, const Candidate& from,
                         Vec2 dir) {
    const bool horizontal = dir.x != 0.0f;
    const Vec2 start = from.rect.centre();
    const Candidate* best = nullptr;
    float bestScore = 0.0f;
    for (const Candidate& c : candidates) {
        if (c.widget == from.widget) continue;
        const Vec2 delta = c.rect.centre() - start;
        const float along = horizontal ? delta.x * dir.x : delta.y * dir.y;
        if (along <= 0.0f) continue;
        const float across = std::abs(horizontal ? delta.y : delta.x);
        const bool inLine =
            horizontal
                ? overlap(from.rect.min.y, from.rect.max.y, c.rect.min.y, c.rect.max.y) > 0.0f
                : overlap(from.rect.min.x, from.rect.max.x, c.rect.min.x, c.rect.max.x) > 0.0f;
        // Every widget in line ranks before every widget out of line.
        constexpr float kOutOfLine = 1.0e6f;
        const float score = inLine ? along + across : kOutOfLine + along + 2.0f * across;
        if (!best || score < bestScore) {
            best = &c;
            bestScore = score;
        }
    }
    return best;
}

void stepSlider(Slider& slider, float direction) {
    const float range = slider.maxValue() - slider.minValue();
    float step = range / static_cast<float>(FocusNavigator::kSliderSteps);
    if (slider.wholeNumbers) step = std::copysign(std::max(1.0f, std::round(std::abs(step))), step);
    slider.setValue(slider.value() + direction * step);
}

// Scrolls a focused container one wheel notch toward `dir` (Down shows what
// lies below); false when it is already at that end, so the focus moves on.
bool scrollAlong(ScrollView& view, Vec2 dir) {
    RectTransform* content = view.content.get();
    if (!content || (dir.x != 0.0f ? !view.horizontal : !view.vertical)) return false;
    const Vec2 before = content->anchoredPosition;
    view.scrollBy(dir * -view.scrollSensitivity);
    return content->anchoredPosition != before;
}

void press(Component& widget, KeyboardFocus& typing) {
    if (auto* b = dynamic_cast<Button*>(&widget)) b->click();
    if (auto* f = dynamic_cast<InputField*>(&widget)) typing.focus(*f);
}

}  // namespace

void FocusNavigator::route(Scene& scene, KeyPresses& keys, std::span<const PointerEvent> pointers,
                           KeyboardFocus& typing) {
    if (std::any_of(pointers.begin(), pointers.end(),
                    [](const PointerEvent& e) { return e.action == PointerEvent::Action::Down; })) {
        usingKeys_ = false;
    }
    // The press that ended an edit this frame (Return reaches the field and
    // the frame's keys both) is the field's, not a new press.
    const bool editEnded = wasTyping_ && !typing.wantsTextInput();
    wasTyping_ = typing.wantsTextInput();
    if (wasTyping_) return;

    Survey survey;
    walkCanvases(scene, survey);
    FocusScope* top = survey.scopes.empty() ? nullptr : survey.scopes.back();
    for (FocusScope* scope : survey.scopes) {
        if (scope != top) scope->showRing(false);
    }

    const std::span<const std::string_view> directions[] = {kUpKeys, kDownKeys, kLeftKeys,
                                                            kRightKeys};
    const bool navigating =
        anyPressed(keys, kBackKeys) ||
        std::any_of(std::begin(directions), std::end(directions),
                    [&keys](auto names) { return anyPressed(keys, names); }) ||
        (top && std::any_of(top->pressKeys.begin(), top->pressKeys.end(),
                            [&keys](const std::string& n) { return keys.keyPressed(n); }));
    // A key shows the ring; what the player saw before it decides whether the
    // key may act, so a first key never presses an unseen widget.
    const bool ringWasShown = usingKeys_;
    if (navigating) usingKeys_ = true;
    const double now = scene.time().realTime;
    if (top != lastTop_.get()) {
        lastTop_ = top;
        openedAt_ = now;
    }
    if (!top) return;
    const bool settled = now - openedAt_ >= kOpenGuardSeconds;

    std::vector<Candidate> candidates;
    for (const Survey::Entry& e : survey.widgets) {
        if (e.scope == top) candidates.push_back(e.candidate);
    }
    if (!find(candidates, top->focused())) {
        const Candidate* first = find(candidates, top->first.get());
        focusOn(*top, first ? first : find(candidates, topLeft(candidates)));
    }
    top->showRing(usingKeys_);

    Button* back = top->back.get();
    if (back && back->acceptsPointer() && takeAny(keys, kBackKeys)) {
        back->click();
        return;
    }
    const Candidate* current = find(candidates, top->focused());
    if (takeAny(keys, top->pressKeys) && current && ringWasShown && settled && !editEnded) {
        press(*current->widget, typing);
        return;
    }
    const Vec2 axes[] = {{0.0f, 1.0f}, {0.0f, -1.0f}, {-1.0f, 0.0f}, {1.0f, 0.0f}};
    for (std::size_t i = 0; i < std::size(axes); ++i) {
        if (!takeAny(keys, directions[i]) || !current || !ringWasShown) continue;
        auto* slider = dynamic_cast<Slider*>(current->widget);
        auto* view = dynamic_cast<ScrollView*>(current->widget);
        if (slider && axes[i].x != 0.0f) {
            stepSlider(*slider, axes[i].x);
        } else if (view && scrollAlong(*view, axes[i])) {
            continue;
        } else if (const Candidate* next = nearest(candidates, *current, axes[i])) {
            focusOn(*top, next);
            current = next;
        }
    }
}

}  // namespace platform
