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
    void setAantallen(int aantalwoorden, int index4);

    // The handlers.
    void FormShow();
    void Button1Click();
    void Button2Click();

    // The maker's web address, which the link opens (set at build time, scheme included),
    // and as the link shows it ("tolvenaar.example").
    static QString webAdres();
    static QString shownAddress();

    // For tests: how the link button opens an address (true when it could).
    using UrlOpener = std::function<bool(const QString& address)>;
    static void setUrlOpenerForTesting(UrlOpener opener);

protected:
    void showEvent(QShowEvent* event) override;

private:
    int aantalwoorden_ = 0;
    int index4_ = 0;

    QLabel* Label7 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label10 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
};
