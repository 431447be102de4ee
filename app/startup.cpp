#include "startup.h"

#include "app/tform1.h"
#include "toolkit/accessibility.h"
#include "toolkit/messages.h"
#include "dialogs/tform2.h"
#include "dialogs/tform4.h"

#include <QApplication>

using namespace Qt::StringLiterals;

Windows createWindows()
{
    toolkit::setApplicationTitle(u" Tolvenaar"_s);
    toolkit::installAccessibility();
    Windows windows;
    windows.form1 = std::make_unique<TForm1>();
    windows.form2 = new TForm2(windows.form1.get());
    windows.form4 = new TForm4(windows.form1.get());
    windows.form1->setSecondaryWindows(windows.form2, windows.form4);
    return windows;
}

int runTolvenaar(QApplication& app)
{
    const Windows windows = createWindows();
    windows.form1->show();
    if (windows.form1->endedForMissingDataFile())
        return 1;
    return app.exec();
}
