// The support components as window descriptions store them.
#include <gtest/gtest.h>
#include "components/OrvFileCtrl.h"
#include "components/OrvListBox.h"
#include "components/OrvStarter.h"
#include "platform/os/codepage.h"
#include "runtime/FormReader.h"

TEST(OrvDescriptions, ComponentsAreCreatedByClassNameWithTheirProperties) {
    TComponent root(nullptr);
    // Children are created from their class names, and each listed property is set on the new
    // object.
    ReadRootComponent(root, R"(object Form9: TComponent
  object OrvListBox1: TOrvListBox
    Left = 384
    Top = 24
    Width = 100
    Height = 100
    Delimiter = ' '
    HeaderSections = <
      item
        Width = 50
      end
      item
        Width = 40
        Text = 'Код'
      end>
    HeaderHeight = 17
    ItemHeight = 16
    Sorted = True
    Items.Strings = (
      'Вера 2'
      'анна 1')
    Visible = False
  end
  object OrvStarter1: TOrvStarter
    StartOperation = smEdit
    StartOption = soSW_HIDE
    Wait = True
    StartTime = 45292.5
  end
  object OrvFileCtrl1: TOrvFileCtrl
    Options = [ffFilesOnly, ffNoActionConfirm, ffShowNoErrors, ffShowNoProgress, ffSimpleProgress]
  end
end
)");
    auto* list = root.FindComponentAs<TOrvListBox>("OrvListBox1");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Delimiter(), ' ');
    EXPECT_TRUE(list->Sorted());
    EXPECT_EQ(list->HeaderHeight(), 17);
    EXPECT_EQ(list->ItemHeight(), 16);
    ASSERT_EQ(list->HeaderSections().Count(), 2);
    // Items(1) is the second section, the one given a caption.
    const auto& code = static_cast<const TOrvHeaderSection&>(*list->HeaderSections().Items(1));
    EXPECT_EQ(code.Width(), 40);
    EXPECT_EQ(code.Text(), plat::cp1251("Код"));
    // With Sorted, "анна 1" comes before "Вера 2" even though capital В precedes small а in
    // Windows-1251 byte order, so sorting ignores case.
    EXPECT_EQ(list->Items().ToVector(), (std::vector<AnsiString>{plat::cp1251("анна 1"), plat::cp1251("Вера 2")}));
    EXPECT_FALSE(list->Visible());

    auto* starter = root.FindComponentAs<TOrvStarter>("OrvStarter1");
    ASSERT_NE(starter, nullptr);
    EXPECT_EQ(starter->StartOperation(), TOrvStarterOperation::smEdit);
    EXPECT_EQ(starter->StartOption(), TOrvStarterOptions::soSW_HIDE);
    EXPECT_TRUE(starter->Wait());
    // The integer part of the value gives the date and the fraction the time of day: .5 is half a
    // day, giving 12:00:00.
    EXPECT_EQ(DecodeDateTimeFields(starter->StartTime()), (TOrvDateTimeFields{2024, 1, 1, 12, 0, 0}));

    auto* files = root.FindComponentAs<TOrvFileCtrl>("OrvFileCtrl1");
    ASSERT_NE(files, nullptr);
    // This is the same value that DeleteFilesTest expects from setting the same options in code.
    EXPECT_EQ(files->ShellFlags(), 0x594u);
}
