#pragma once

#include <string>

#include "engine/ui/input_field.h"

namespace kastrell {

/// Each builder adds a child called `name`. With a width of 0 it takes the room its parent has
/// left.
InputField& TextField(Object& parent, std::string name, std::string placeholder, float width = 0);

/// A text field with a magnifying glass.
InputField& SearchField(Object& parent, std::string name, std::string placeholder, float width = 0);

/// A narrow field whose centred value is selected by the first click.
InputField& NumberField(Object& parent, std::string name, float width = 56);

}  // namespace kastrell
