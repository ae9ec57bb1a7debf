/*
 * Paints a window from its controls' state. The root gets its back colour, then each container,
 * recursively, gets its fill, sunken edge, persistent image, images and child windows, clipped to
 * its drawable area. A stretched image keeps a scaled copy in its control, so drawing through a
 * const Control still writes that cache.
 */
#include "rendering.h"

#include "prebuilt_images.h"

namespace toolkit {
namespace {

const QImage& stretchedPicture(const Control& image, QSize size) {
    // Pictures compare by identity, so a new picture or a new drawn size rebuilds the copy, and
    // every other frame reuses it.
    if (image.stretchedFrom != image.picture || image.stretched.size() != size) {
        image.stretched = stretchedCopy(*image.picture, size);
        image.stretchedFrom = image.picture;
    }
    return image.stretched;
}

void drawImage(QPainter& p, const Control& image) {
    if (!image.visible || !image.picture) return;
    const QRect r = image.rectInContainer();
    if (image.stretch)
        p.drawImage(r.topLeft(), stretchedPicture(image, r.size()));
    else
        p.drawImage(r.topLeft(), *image.picture);
}

// A sunken 3-D edge, two pixels on each side.
void drawSunkenEdge(QPainter& p, QRect r) {
    const QColor shadow(160, 160, 160), dark(105, 105, 105), light(227, 227, 227),
        white(255, 255, 255);
    auto frame = [&](QRect f, const QColor& topLeft, const QColor& bottomRight) {
        p.fillRect(f.left(), f.top(), f.width(), 1, topLeft);
        p.fillRect(f.left(), f.top(), 1, f.height(), topLeft);
        p.fillRect(f.left(), f.bottom(), f.width(), 1, bottomRight);
        p.fillRect(f.right(), f.top(), 1, f.height(), bottomRight);
    };
    frame(r, shadow, white);
    // The second frame lies one pixel inside the first, which gives the edge its two pixels.
    frame(r.adjusted(1, 1, -1, -1), dark, light);
}

void drawContainer(QPainter& p, const Control& box);

// A container's persistent image, its images, then the child windows that
// always lie above them; each group in stored order.
void drawSurfaceAndChildren(QPainter& p, const Control& box) {
    // The persistent image lies under every image and child window, at the drawable area's origin
    // set by the caller's translation.
    if (box.persistent) p.drawImage(0, 0, box.surface);
    for (const Control* child : box.children)
        if (child->kind == ControlKind::Image) drawImage(p, *child);
    for (const Control* child : box.children)
        if (isChildWindow(child->kind)) drawContainer(p, *child);
}

void drawContainer(QPainter& p, const Control& box) {
    if (!box.visible) return;
    const QRect r = box.rectInContainer();
    p.save();
    p.translate(r.topLeft());
    p.fillRect(QRect(QPoint(), r.size()), QColor(box.backColour));
    if (box.bordered) drawSunkenEdge(p, QRect(QPoint(), r.size()));
    const QRect inner = box.drawableArea();
    // Narrowed, never replaced: a frame inside a frame stays inside both.
    p.setClipRect(inner, p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    // The clip was set in the container's coordinates; only after that is the origin moved, so
    // that children are placed from the drawable area's top-left.
    p.translate(inner.topLeft());
    drawSurfaceAndChildren(p, box);
    p.restore();
}

} // namespace

void renderForm(QPainter& p, const Form& form) {
    const Control& root = form.root();
    p.fillRect(QRect(QPoint(), form.clientSize()), QColor(root.backColour));
    drawSurfaceAndChildren(p, root);
}

QImage renderForm(const Form& form) {
    // This is the format decodePicture gives to transparent pictures. renderForm fills the whole
    // client size first, so no pixel is left unpainted.
    QImage out(form.clientSize(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    renderForm(p, form);
    return out;
}

} // namespace toolkit
