#include "startup.h"

#include "app/tform1.h"
#include "dialogs/tform2.h"
#include "dialogs/tform4.h"
#include "speech/espeakpronouncer.h"
#include "toolkit/accessibility.h"
#include "toolkit/controls.h"
#include "toolkit/messages.h"
#include "toolkit/qttexts.h"

#include <QApplication>

using namespace Qt::StringLiterals;

Windows createWindows(const QDir& folder, std::shared_ptr<search::Pronouncer> pronouncer)
{
    toolkit::setApplicationTitle(u" Tolvenaar"_s);
    toolkit::installAccessibility();
    Windows windows;
    windows.form1 = std::make_unique<TForm1>(folder);
    windows.form1->setPronouncer(std::move(pronouncer));
    windows.form2 = new TForm2(windows.form1.get());
    windows.form4 = new TForm4(windows.form1.get());
    windows.form1->setSecondaryWindows(windows.form2, windows.form4);
    return windows;
}

bool showMainWindow(TForm1& form)
{
    // The show handler comes first; a failure inside it is shown in the error box, and the
    // window appears all the same, with what was loaded.
    bool loaded = true;
    toolkit::runGuarded([&] { loaded = form.FormShow(); });
    if (!loaded)
        return false;
    form.showAsKept();
    return true;
}

std::shared_ptr<search::Pronouncer> dutchPronouncer()
{
    // Without the engine's Dutch voice (its data not installed), no pronunciations: the
    // kinds by sound find nothing in Dutch, the syllables are those of the spelling.
    auto espeak = std::make_shared<speech::EspeakPronouncer>();
    if (!espeak->available())
        return nullptr;
    return espeak;
}

int runTolvenaar(QApplication& app, const QDir& folder)
{
    toolkit::useDutchQtTexts();
    const Windows windows = createWindows(folder, dutchPronouncer());
    if (!showMainWindow(*windows.form1))
        return 1;
    return app.exec();
}
