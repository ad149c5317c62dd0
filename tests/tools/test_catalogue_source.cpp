// The packer's reading of a catalogue folder: UTF-8 turned into Windows-1251 with CR LF, and every
// refusal naming the file, the line and, for a bad character, its place in the line.
#include <gtest/gtest.h>

#include "catalogue_source.h"
#include "platform/os/codepage.h"
#include "temp_folder.h"

namespace {

TEST(CatalogueSource, ConvertsIndexAndEntriesToWindows1251WithCrLf) {
    TempFolder folder;
    folder.write("index.txt", "Клуб/Старинные имена\nДобрыня 1\nЛюбава b_2\n");
    folder.write("1.txt", "Защитник.\n\nВторой абзац.");
    folder.write("b_2.txt", "Любимая.\r\n");
    const auto members = readArchiveSource(folder.path());
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].name, "0.txt");
    EXPECT_EQ(members[0].content, plat::cp1251("Клуб/Старинные имена\r\nДобрыня 1\r\nЛюбава b_2\r\n"));
    EXPECT_EQ(members[1].name, "1.txt");
    EXPECT_EQ(members[1].content, plat::cp1251("Защитник.\r\n\r\nВторой абзац.\r\n"));
    EXPECT_EQ(members[2].name, "b_2.txt");
}

TEST(CatalogueSource, RefusalsNameTheFileLineAndCharacter) {
    struct Case {
        std::string index, entry, message;
    } cases[] = {
        {"", "", "index.txt: empty"},
        {"без косой черты\n", "", "index.txt:1: the header must be provider/description"},
        {"a/b\nИмя\n", "", "index.txt:2: expected \"name id\""},
        {"a/b\nИмя 0\n", "", "index.txt:2: the id must be"},
        {"a/b\nИмя 1\n", "", "1.txt: empty, the meaning of the name is missing"},
        {"a/b\nИмя 1\nДругое 1\n", "x", "index.txt:3: duplicate id 1"},
        {"a/b\nИмя 1\nДругое 2\n", "x", "index.txt:3: the entry file 2.txt is missing"},
        // The third character of line 2 is a Greek letter, which the code page lacks.
        {"a/b\nИмλя 1\n", "x", "index.txt:2:3: the character \"λ\" (U+03BB) is not in Windows-1251"},
        {"a/b\nИмя 1\n", "Первая строка\nАнна\xFF\n", "1.txt:2:5: invalid UTF-8 (byte 0xFF)"},
        {"a/b\nИмя 1\n", "ok\n𝄞\n", "1.txt:2:1: the character \"𝄞\" (U+1D11E) is not in Windows-1251"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        folder.write("index.txt", c.index);
        folder.write("1.txt", c.entry);
        try {
            readArchiveSource(folder.path());
            ADD_FAILURE() << "accepted: " << c.index;
        } catch (const SourceError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find((folder.path() / "").string() + c.message), std::string::npos) << message;
        }
    }
}

}  // namespace
