/*
 * Turns a read description into the form's controls, depth first. build sets the caption, the
 * centring and the icon. add then creates each control, copies its record's settings, lays out its
 * picture and recurses into its children. Containers therefore precede their children in order_,
 * and children keep their stored order. Stretched copies and persistent surfaces are charged to
 * one PixelBudget that FormPictures shares. A duplicate name or an oversized control throws
 * std::runtime_error.
 */
#include "form_builder.h"

#include "fresh_memory.h"

#include <stdexcept>

namespace toolkit {
namespace {

void checkSize(const Control& c) {
    // For example, 1500 twips give 100 pixels. Negative twips give a negative pixel count, which
    // is rejected.
    const int64_t w = c.width / kTwipsPerPixel, h = c.height / kTwipsPerPixel;
    if (w < 0 || h < 0 || w > kMaxPixels || h > kMaxPixels)
        throw std::runtime_error(c.label() + " is " + sizeText(w, h) + "; a control may be 0 to " +
                                 std::to_string(kMaxPixels) + " pixels on a side");
}

} // namespace

void FormBuilder::build(const Description& d) {
    const ControlRecord& f = d.form;
    form_.caption_ = QString::fromStdString(f.caption.value_or(""));
    // A start-up position of 2 centres the window; when it is absent, 0 is taken.
    form_.centred_ = f.startUpPosition.value_or(0) == 2;
    // The form's picture becomes the window icon; layOutPictures gives forms no picture of their
    // own.
    if (f.picture) form_.icon_ = *pictures_.decoded(f.picture, f.name);
    form_.root_ = add(f, nullptr);
}

Control* FormBuilder::add(const ControlRecord& r, Control* container) {
    Control& c = named(r, container);
    set(c, r);
    layOutPictures(c, r);
    for (const ControlRecord& child : r.children)
        add(child, &c);
    return &c;
}

Control& FormBuilder::named(const ControlRecord& r, Control* container) {
    auto owned = std::make_unique<Control>();
    Control* c = owned.get();
    form_.owned_.push_back(std::move(owned));
    form_.order_.push_back(c);
    c->name = r.name;
    if (r.index) c->index = *r.index;
    c->kind = r.kind;
    c->container = container;
    if (container) container->children.push_back(c);
    // The key is the name with the index, or -1. A second control with the same key throws, and
    // that ends the build.
    if (!form_.byName_.emplace(std::pair{r.name, r.index ? int(*r.index) : -1}, c).second)
        throw std::runtime_error("the window description holds " + c->label() + " twice");
    return *c;
}

void FormBuilder::set(Control& c, const ControlRecord& r) {
    if (r.position) {
        c.left = r.position->left, c.top = r.position->top;
        c.width = r.position->width, c.height = r.position->height;
    }
    // A client area, when present, replaces the size that the position gave.
    if (r.clientArea) c.width = r.clientArea->width, c.height = r.clientArea->height;
    c.visible = r.visible.value_or(true);
    c.stretch = r.stretch.value_or(false);
    // A missing border style counts as 1, so child windows are bordered unless they say 0; other
    // kinds never are.
    c.bordered = isChildWindow(r.kind) && r.borderStyle.value_or(1) != 0;
    // A system colour keeps the default grey.
    if (r.backColour && !r.backColour->isSystem())
        c.backColour = qRgb(r.backColour->red(), r.backColour->green(), r.backColour->blue());
    if (r.scale) {
        c.unit = r.scale->unit;
        c.persistent = r.scale->persistentImage();
    }
}

void FormBuilder::layOutPictures(Control& c, const ControlRecord& r) {
    if (r.picture && r.kind != ControlKind::Form)
        c.picture = pictures_.decoded(r.picture, c.label());
    // An image that does not stretch takes its picture's size.
    if (r.kind == ControlKind::Image && !c.stretch && c.picture) {
        // For example, a 32-pixel-wide picture gives an image 480 twips wide.
        c.width = c.picture.size().width() * kTwipsPerPixel;
        c.height = c.picture.size().height() * kTwipsPerPixel;
    }
    // The size is checked after the picture may have resized an image.
    checkSize(c);
    // A stretched image keeps a scaled copy of its picture at its own size.
    if (c.stretch && c.picture) {
        // The budget is charged for the drawable area whether or not a prebuilt copy is found.
        budget_.charge(c.drawableArea().width(), c.drawableArea().height(),
                       "the stretched picture of " + c.label());
        if (QImage copy =
                pictures_.prebuiltImage(r.picture->bytes(), &c, c.rectInContainer().size());
            !copy.isNull()) {
            c.stretched = copy; // static pixels, never copied
            c.stretchedFrom = c.picture;
        }
    }
    if (c.persistent) {
        budget_.charge(c.drawableArea().width(), c.drawableArea().height(),
                       "the persistent image of " + c.label());
        // The surface covers the drawable area and starts filled with the back colour.
        c.surface = QImage(c.drawableArea().size(), QImage::Format_ARGB32_Premultiplied);
        populate(c.surface);
        c.surface.fill(c.backColour);
    }
}

} // namespace toolkit
