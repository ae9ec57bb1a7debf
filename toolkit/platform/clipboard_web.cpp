#include "clipboard.h"

#include <QBuffer>
#include <QByteArray>

#include <emscripten.h>

namespace toolkit {

// Qt hands the browser each form as a clipboard item of its own, and
// browsers take one item at a time: the picture was lost. Here both forms go
// in one item. A browser that takes no pictures still gets the text, and the
// page learns what was copied ("both", "text", or "" for nothing), so that it
// never lets a copy that failed pass for one that worked.
void copyToClipboard(const QImage& picture, const QString& text) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const QByteArray utf8 = text.toUtf8();
    // clang-format off
    EM_ASM({
        const text = UTF8ToString($2, $3);
        const said = (copied) => dispatchEvent(new CustomEvent("cartouchery-copied", { detail: copied }));
        const textOnly = () => navigator.clipboard.writeText(text).then(() => said("text"), () => said(""));
        if (!navigator.clipboard) return said("");
        let both;
        try {
            both = new ClipboardItem({
                "image/png": new Blob([HEAPU8.slice($0, $0 + $1)], { type: "image/png" }),
                "text/plain": new Blob([text], { type: "text/plain" }),
            });
        } catch (e) {
            return textOnly();
        }
        navigator.clipboard.write([both]).then(() => said("both"), textOnly);
    }, png.constData(), png.size(), utf8.constData(), utf8.size());
    // clang-format on
}

} // namespace toolkit
