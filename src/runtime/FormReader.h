// The stored window descriptions: the text format, its parser and the reader that builds a window's
// components from it.
//
//     object Form2: TForm2
//       Caption = 'Составление списка'      strings: '' is a quote, #nnn a Unicode character code,
//       Font.Name = 'MS Sans Serif'           parts joined with + (also across lines)
//       BorderIcons = [biSystemMenu]          sets; integers (also $hex), floats, identifiers
//       Items.Strings = ( 'a' 'b' )           lists; binary data { 0A1B }; collections < item ... end >
//       OnCreate = FormCreate                 handlers of the window class, by name
//       object Timer1: TTimer                 nested components (owner: the window; controls get
//         Interval = 350                      their parent from the nesting)
//       end
//     end
//
// The texts are UTF-8; strings are converted to Windows-1251.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "runtime/ClassRegistry.h"

struct TObjectDescription {
    AnsiString name;
    AnsiString className;
    std::vector<TPropertyValue> properties;
    std::vector<TObjectDescription> children;
    int line = 0;
};

// Parses a description; raises EReadError naming the line of a syntax error.
TObjectDescription ParseDescription(std::string_view utf8Text);

// Reads a description into an existing root component (a window): creates every nested component
// by its registered class with the root as owner, applies the properties in stored order, binds
// handlers and fields by name, resolves references, then calls Loaded on the root and on every
// created component in creation order. An unknown class, property or handler raises EReadError
// naming the line. The root becomes findable by name from other descriptions.
void ReadRootComponent(TComponent& root, std::string_view utf8Text);

// Where the descriptions of windows come from, by unit name ("Unit1").
using TFormSourceLookup = std::function<std::optional<std::string_view>(std::string_view unit)>;
void SetFormSourceLookup(TFormSourceLookup lookup);
void SetFormSources(const std::map<std::string, std::string_view>& sources);
// The description of a unit; raises EReadError when there is none.
std::string_view FormSource(std::string_view unit);

// References to components of windows that did not exist yet when they were read; each is tried
// again here and kept while its window is still missing.
void ResolvePendingReferences();
int PendingReferenceCount();
// Drops the pending references of a component that is being freed.
void ForgetPendingReferences(TComponent* component);
