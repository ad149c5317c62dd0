// The progress window shown while the catalogue is built; the application's main window.
#pragma once
#include "app/catalogue/CatalogueBuilder.h"
#include "components/OrvFileCtrl.h"
#include "components/OrvListBox.h"
#include "components/OrvStarter.h"
#include "runtime/ExtCtrls.h"
#include "runtime/FileCtrl.h"
#include "runtime/Forms.h"
#include "skin/form/zel_form.h"
#include "skin/controls/zel_label.h"
#include "skin/controls/zel_message.h"
#include "skin/controls/zel_progress_bar.h"
#include "skin/themes/zel_engine.h"

class TForm2 : public TForm {
public:
    explicit TForm2(TComponent* owner);

    void Timer1Timer(TObject* Sender);

    TZelLabel* ZelLabel1 = nullptr;
    TZelProgressBar* ZelProgressBar2 = nullptr;  // within the current archive
    TZelProgressBar* ZelProgressBar1 = nullptr;  // over all archives
    TZelMessage* ZelMessage1 = nullptr;
    TFileListBox* FileListBox1 = nullptr;
    TOrvListBox* OrvListBox1 = nullptr;
    TOrvStarter* OrvStarter1 = nullptr;
    TOrvFileCtrl* OrvFileCtrl1 = nullptr;
    TTimer* Timer1 = nullptr;
    TZelZelmora* ZelZelmora1 = nullptr;
    TZelForm* ZelForm1 = nullptr;      // the skinned frame
};

extern TForm2* Form2;

// The controls of the progress and main windows that the catalogue build fills.
CatalogueParts ProgramCatalogueParts();
// The reader of archive members through the progress window's archiver and file operations, in the
// program's folders; a failed start of the archiver shows in the error display.
ArchiveMemberReader ProgramArchiveReader();
