/*
 * Builds a window from description bytes by reading the description and running FormBuilder over
 * it. It also looks controls and dialogs up by name, throwing std::out_of_range when none matches.
 */
#include "form.h"

#include "description_reader.h"
#include "form_builder.h"

#include <stdexcept>

namespace toolkit {

std::unique_ptr<Form> Form::fromDescription(std::span<const uint8_t> bytes) {
    // Every picture is decoded while the window is built, so the pictures of
    // the description may view the input instead of copying it.
    const Description d = readDescription(bytes, PictureStorage::Borrow);
    auto form = std::make_unique<Form>();
    FormBuilder(*form).build(d);
    return form;
}

std::unique_ptr<Form> Form::fromBuiltInDescription(std::span<const uint8_t> bytes,
                                                   std::span<const PrebuiltImage> prebuilt) {
    // The bytes of a built-in description live for the whole run, so borrowed pictures stay valid.
    // FormBuilder receives those bytes along with the prebuilt images.
    const Description d = readDescription(bytes, PictureStorage::Borrow);
    auto form = std::make_unique<Form>();
    FormBuilder(*form, bytes, prebuilt).build(d);
    return form;
}

Control& Form::control(const std::string& name) {
    // Plain controls are stored under index -1, as FormBuilder::named enters them.
    auto it = byName_.find({name, -1});
    if (it == byName_.end()) throw std::out_of_range("no control " + name + " in the window");
    return *it->second;
}

Control& Form::control(const std::string& name, int index) {
    auto it = byName_.find({name, index});
    if (it == byName_.end())
        throw std::out_of_range("no control " + name + "(" + std::to_string(index) +
                                ") in the window");
    return *it->second;
}

void Form::setDialog(const std::string& name, std::unique_ptr<CommonDialog> dialog) {
    // A second dialog of the same name replaces the first. A null dialog can be stored, but
    // dialog() then throws for that name.
    dialogs_[name] = std::move(dialog);
}

CommonDialog& Form::dialog(const std::string& name) {
    auto it = dialogs_.find(name);
    if (it == dialogs_.end() || !it->second) throw std::out_of_range("no dialog control " + name);
    return *it->second;
}

} // namespace toolkit
