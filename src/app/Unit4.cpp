/*
 * The About window: built from the "Unit4" layout, its first button closes it and its second shows
 * the support window modally over it.
 */
#include "app/Unit4.h"
#include "app/Unit5.h"
#include "runtime/ClassRegistry.h"

// Null here until something outside this file assigns the window.
TForm4* Form4 = nullptr;

TForm4::TForm4(TComponent* owner) : TForm(owner) { InitializeForm("Unit4"); }

void TForm4::zelfxButton1Click(TObject*) { Close(); }

// The support window opens over this one and returns to it.
void TForm4::zelfxButton2Click(TObject*) { Form5->ShowModal(); }

// Lets the layout loader find each member and handler by the name given here.
static const bool registered = RegisterClass<TForm4>("TForm4", "TForm")
    .Field("OrvLabelFill1", &TForm4::OrvLabelFill1)
    .Field("OrvLabelFill2", &TForm4::OrvLabelFill2)
    .Field("OrvLabelFill3", &TForm4::OrvLabelFill3)
    .Field("OrvLabelFill4", &TForm4::OrvLabelFill4)
    .Field("OrvLabelFill5", &TForm4::OrvLabelFill5)
    .Field("OrvLabelFill6", &TForm4::OrvLabelFill6)
    .Field("ZelLabel1", &TForm4::ZelLabel1)
    .Field("zelfxButton1", &TForm4::zelfxButton1)
    .Field("zelfxButton2", &TForm4::zelfxButton2)
    .Field("ZelZelmora1", &TForm4::ZelZelmora1)
    .Field("ZelForm1", &TForm4::ZelForm1)
    .Handler("zelfxButton1Click", &TForm4::zelfxButton1Click)
    .Handler("zelfxButton2Click", &TForm4::zelfxButton2Click)
    .Done();
