#pragma once

#include "secondarywindow.h"

#include <functional>

class QLabel;
class QPushButton;

// The info window: how many dialect words and place names are loaded, a few credit lines
// and a button that opens the maker's web site.
class TForm2 : public SecondaryWindow
{
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);

    // The numbers the count lines show the next time the window is shown.
    void setCounts(int aantalwoorden, int index4);

    // The handlers.
    void FormShow(); // writes the two count lines
    // New counts written at once, while the window is open (the word list opened again).
    void showCounts(int aantalwoorden, int index4);
    void Button1Click(); // "Ok": hides the window
    void Button2Click(); // the link: opens the maker's web site

    // The controls by their role, for tests and tools that drive the window.
    QLabel* wordCountLine() const { return Label5; }
    QLabel* placeCountLine() const { return Label10; }
    // The credit line in its two parts, "met daarbij" and "een rijmzoeker voor dichters".
    QLabel* creditLineStart() const { return Label9; }
    QLabel* creditLineEnd() const { return Label3; }
    QWidget* picture() const { return Image1; }
    QPushButton* okButton() const { return Button1; }
    QPushButton* linkButton() const { return Button2; }

    // The maker's web address, which the link opens (set at build time, scheme included),
    // and as the link shows it ("tolvenaar.example").
    static QString webAddress();
    static QString shownAddress();

    // For tests: how the link button opens an address (true when it could).
    using UrlOpener = std::function<bool(const QString& address)>;
    static void setUrlOpenerForTesting(UrlOpener opener);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void writeCountLines();
    int aantalwoorden_ = 0;
    int index4_ = 0;

    QWidget* Image1 = nullptr;      // the background picture
    QLabel* Label9 = nullptr;       // "met daarbij"
    QLabel* Label3 = nullptr;       // "een rijmzoeker voor dichters"
    QLabel* Label7 = nullptr;       // "Het Brammels Tolvenaar bevat momenteel:"
    QLabel* Label5 = nullptr;       // the count of dialect words
    QLabel* Label10 = nullptr;      // the count of place names
    QPushButton* Button1 = nullptr; // "Ok"
    QPushButton* Button2 = nullptr; // the link, "Ga naar: …"
};
