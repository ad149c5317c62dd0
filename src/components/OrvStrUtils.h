// String routines of the support components.
#pragma once
#include <string_view>
#include "runtime/SysUtils.h"

// Column `column` (from 0) of a line whose columns are separated by `delimiter`, compared as bytes:
// column 0 is the text before the first delimiter (the whole line without one), column N the text
// between the N-th delimiter and the next one or the end. A column beyond the last delimiter, or a
// negative one, is empty. Nothing is trimmed.
AnsiString ExtractColumn(std::string_view line, char delimiter, int column);
