// Builds a form's controls from its description: each control named and set
// as its record says, then its pictures laid out within the window's pixel
// budget.
#pragma once

#include "form.h"
#include "form_pictures.h"
#include "pixel_budget.h"

namespace toolkit {

class FormBuilder {
  public:
    // builtIn and prebuilt as FormPictures takes them.
    FormBuilder(Form& form, std::span<const uint8_t> builtIn = {},
                std::span<const PrebuiltImage> prebuilt = {})
        : form_(form), pictures_(budget_, builtIn, prebuilt) {}

    void build(const Description& d);

  private:
    Control* add(const ControlRecord& r, Control* container);
    // A new control of the form, findable by its name (and index).
    Control& named(const ControlRecord& r, Control* container);
    // Its place, size, colours, scale and flags, as the record stores them.
    static void set(Control& c, const ControlRecord& r);
    // The picture it shows, the size that gives an image, the scaled copy of
    // a stretched one, and a persistent image.
    void layOutPictures(Control& c, const ControlRecord& r);

    Form& form_;
    PixelBudget budget_;
    FormPictures pictures_;
};

} // namespace toolkit
