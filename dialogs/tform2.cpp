/*
 * Lays out the info window over its background picture, fills in two counts and opens the web site
 * from a button. Counts reach the labels in two ways: setCounts stores them for the next show,
 * showCounts also writes them at once; both end in writeCountLines. The address is fixed at build
 * time, shortened for the button's caption and opened in full.
 */
#include "tform2.h"

#include "backgroundpicture.h"
#include "present/info.h"
#include "toolkit/look.h"
#include "toolkit/messages.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// One opener for the whole program, made at first use; while it is empty, Button2Click goes
// through the desktop.
TForm2::UrlOpener& urlOpener()
{
    static TForm2::UrlOpener opener;
    return opener;
}

} // namespace

TForm2::TForm2(QWidget* parent) : SecondaryWindow(u":: Info"_s, QSize(297, 393), parent)
{
    setObjectName(u"Form2"_s);

    // Made before the labels and buttons, so that they lie above it.
    Image1 = new BackgroundPicture(this);
    Image1->setObjectName(u"Image1"_s);
    Image1->setGeometry(8, 8, 281, 401);

    const auto title = [this](const QString& name, const QString& text, QPoint place) {
        QLabel* label = addLabel(name, text, place);
        label->setFont(toolkit::segoeUi(19, true));
        label->setAutoFillBackground(false); // the picture shows through
        // Sized again, since the font was changed after the label was made.
        label->adjustSize();
    };
    title(u"Label1"_s, u"Brammels"_s, {19, 24});
    title(u"Label8"_s, u"Tolvenaar "_s, {19, 48});
    addLabel(u"Label2"_s, u"Woordenlijst Nederlands – Brammels"_s, {20, 86});
    // One line in two parts: the first ends where the second begins.
    Label9 = addLabel(u"Label9"_s, u"met daarbij"_s, {19, 110});
    Label3 = addLabel(u"Label3"_s, u"een rijmzoeker voor dichters"_s, {76, 110});
    QLabel* Label12 =
        addLabel(u"Label12"_s,
                 u"Samengesteld door liefhebbers van de streektaal, voor iedereen die in het "
                 "Brammels schrijft, dicht of zingt."_s,
                 {20, 136});
    Label12->setWordWrap(true);
    Label12->setGeometry(20, 136, 241, 65);
    Label12->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label7 = addLabel(u"Label7"_s, u"Het Brammels Tolvenaar bevat momenteel:"_s, {20, 223});
    // The texts of Label5 and Label10 stand only until the first show, when writeCountLines
    // replaces them.
    Label5 = addLabel(u"Label5"_s, u"bevat momenteel: "_s, {20, 239});
    Label10 = addLabel(u"Label10"_s, u"bevat momenteel: "_s, {20, 250});

    Button2 = addButton(u"Button2"_s, u"Ga naar: "_s + shownAddress(), {19, 313, 178, 57});
    Button1 = addButton(u"Button1"_s, u"Ok"_s, {203, 313, 75, 57});
    // The link button was made first, so without this Tab would reach it before "Ok".
    setTabOrder(Button1, Button2);

    using toolkit::guarded;
    connect(Button1, &QPushButton::clicked, this, guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, guarded([this] { Button2Click(); }));
}

QString TForm2::webAddress()
{
    return QStringLiteral(TOLVENAAR_WEBSITE);
}

QString TForm2::shownAddress()
{
    // The address as people write it: without the scheme and a final slash.
    QString shown = QUrl(webAddress()).toDisplayString(QUrl::RemoveScheme);
    // Without its scheme the address still begins with two slashes: "//name/" becomes "name/" here
    // and "name" after the chop.
    if (shown.startsWith(u"//"_s))
        shown.remove(0, 2);
    if (shown.endsWith(u'/'))
        shown.chop(1);
    return shown;
}

void TForm2::setCounts(int aantalwoorden, int index4)
{
    // Stored only: the labels keep their old text until writeCountLines runs.
    aantalwoorden_ = aantalwoorden;
    index4_ = index4;
}

void TForm2::showEvent(QShowEvent* event)
{
    // The event comes just before the window appears, so it opens with the new counts. A return
    // from the task bar passes here too, and puts the focus back on "Ok".
    toolkit::runGuarded([this] { FormShow(); });
    SecondaryWindow::showEvent(event);
    Button1->setFocus();
}

void TForm2::FormShow()
{
    writeCountLines();
}

void TForm2::showCounts(int aantalwoorden, int index4)
{
    setCounts(aantalwoorden, index4);
    writeCountLines();
}

void TForm2::writeCountLines()
{
    // Text first, then the fit, which measures the new text.
    Label5->setText(present::wordCountLine(aantalwoorden_));
    fitWithinWindow(Label5);
    Label10->setText(present::placeCountLine(index4_));
    fitWithinWindow(Label10);
    // Read by a screen reader when the window opens.
    setAccessibleDescription(Label7->text() + u' ' + Label5->text() + u"; "_s + Label10->text());
}

void TForm2::Button1Click()
{
    close();
}

void TForm2::Button2Click()
{
    // StrictMode turns a malformed address into an invalid QUrl instead of quietly correcting it.
    const bool opened = urlOpener()
                            ? urlOpener()(webAddress())
                            : QDesktopServices::openUrl(QUrl(webAddress(), QUrl::StrictMode));
    // A true result means only that the request was passed on, not that a page loaded.
    if (!opened)
        toolkit::messageBox(u"Could not find associated program"_s, u"Fout"_s);
}

void TForm2::setUrlOpenerForTesting(UrlOpener opener)
{
    // An empty opener brings the desktop's own back.
    urlOpener() = std::move(opener);
}
