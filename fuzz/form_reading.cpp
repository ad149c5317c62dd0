// A whole window read from description text on the headless back end, as the program creates its
// windows: the program's window classes take their text through the description lookup, any other
// root class is read into a plain form. Reading shows the window when the text says so; the
// messages then waiting (painting) are handled. Input: description text (UTF-8).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <typeinfo>
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "app/Unit3.h"
#include "app/Unit4.h"
#include "app/Unit5.h"
#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "runtime/Application.h"
#include "runtime/FormReader.h"

namespace {

std::string_view description;

// The program's window of that class, which reads its own description; false for another class.
template <class T>
bool createProgramWindow(std::string_view className, T*& window) {
    if (className != ClassNameOf(typeid(T))) return false;
    Application->CreateForm(window);
    return true;
}

void createWindow(std::string_view className) {
    if (!createProgramWindow(className, Form1) && !createProgramWindow(className, Form2) &&
        !createProgramWindow(className, Form3) && !createProgramWindow(className, Form4) &&
        !createProgramWindow(className, Form5))
        ReadRootComponent(*new TForm(Application), description);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetFormSourceLookup([](std::string_view) -> std::optional<std::string_view> { return description; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    description = std::string_view(reinterpret_cast<const char*>(data), size);
    // A small screen: clearing the default one takes most of an input's time.
    plat::setBackend(std::make_unique<plat::HeadlessBackend>(plat::Size{320, 240}));
    delete Application;
    Application = new TApplication(nullptr);
    try {
        createWindow(ParseDescription(description).className);
        Application->ProcessMessages();
    } catch (const Exception&) {
    }
    Application->DestroyComponents();
    // The program's window variables would point at destroyed windows.
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    Form5 = nullptr;
    plat::setBackend(nullptr);
    return 0;
}
