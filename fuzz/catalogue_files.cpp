// The catalogue's two kinds of text from the archives, on the program's windows: an index file
// turned into records and shown as the name list, and an entry file wrapped into the meaning list.
// Input: the index file's bytes, a NUL, the entry file's bytes (Windows-1251 as in the archives).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string_view>
#include "app/Program.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "app/catalogue/CatalogueBuilder.h"
#include "app/catalogue/EntryLookup.h"
#include "platform/backend.h"
#include "platform/headless/headless_backend.h"

namespace {

std::unique_ptr<ArchiveMemberReader> reader;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    plat::setBackend(std::make_unique<plat::HeadlessBackend>(plat::Size{640, 480}));
    narvil::CreateProgramWindows();
    Form2->Timer1->SetEnabled(false);
    reader = std::make_unique<ArchiveMemberReader>(*Form2->OrvStarter1, *Form2->OrvFileCtrl1,
                                                   narvil::ProgramFolders{"/nonexistent/", "/nonexistent/", "", ""});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view index = input.substr(0, split);
    const std::string_view entry = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

    for (TOrvListBox* records : {Form1->OrvListBox1, Form1->OrvListBox2}) records->Clear();
    Form1->ZelListBox1->Items().Clear();
    std::ostringstream notes;
    CatalogueBuilder builder(ProgramCatalogueParts(), *reader, [](const Exception&) {}, notes);
    Form2->OrvListBox1->Items().SetText(index);
    try {
        builder.AddIndex(0, 1, "a.oop");
    } catch (const Exception&) {
    }
    builder.ShowNames();

    Form1->ZelMemo1->Lines().SetText(entry);
    ShowEntryText(*Form1->ZelMemo1, *Form1->ZelListBox2);
    return 0;
}
