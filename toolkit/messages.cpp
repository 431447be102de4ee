/*
 * Shows the program's message boxes and turns exceptions into error boxes. The title and the test
 * hooks are shared by all functions here: while a box handler is set, each function hands it the
 * caption and text and opens no window.
 */
#include "messages.h"

#include "controls.h"

#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace toolkit {
namespace {

QString g_title;
BoxHandler g_boxHandler;
std::function<bool()> g_answer;

void showBox(const QString& caption, const QString& text, QMessageBox::Icon icon)
{
    if (g_boxHandler) {
        g_boxHandler(caption, text);
        return;
    }
    QMessageBox box(icon, caption, text, QMessageBox::Ok);
    // Sized first, so that the centring works with the size the box will have.
    box.adjustSize();
    centreOnScreen(&box);
    box.exec();
}

} // namespace

void setApplicationTitle(const QString& title)
{
    g_title = title;
}

QString applicationTitle()
{
    return g_title;
}

void showMessage(const QString& text)
{
    showBox(g_title, text, QMessageBox::NoIcon);
}

void messageBox(const QString& text, const QString& caption)
{
    showBox(caption, text, QMessageBox::NoIcon);
}

void showError(const QString& text)
{
    showBox(g_title, text, QMessageBox::Critical);
}

void showNotice(QWidget* parent, const QString& text)
{
    if (g_boxHandler) {
        g_boxHandler(g_title, text);
        return;
    }
    // On the heap because the function returns while the box is still open; it deletes itself when
    // closed.
    auto* box = new QMessageBox(QMessageBox::Information, g_title, text, QMessageBox::Ok, parent);
    box->setObjectName(u"notice"_s);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
    box->show();
    box->raise();
    box->activateWindow();
}

void runGuarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        // The message is read as UTF-8, so exceptions thrown by the program should carry their
        // text in it.
        showError(QString::fromUtf8(e.what()));
    } catch (...) {
        showError(u"Er is een onbekende fout opgetreden."_s);
    }
}

bool ask(const QString& text)
{
    if (g_boxHandler) {
        g_boxHandler(g_title, text);
        // Without an answer function the question counts as answered with no.
        return g_answer && g_answer();
    }
    QMessageBox box(QMessageBox::Question, g_title, text);
    QPushButton* yes = box.addButton(u"&Ja"_s, QMessageBox::YesRole);
    QPushButton* no = box.addButton(u"&Nee"_s, QMessageBox::NoRole);
    box.setDefaultButton(yes);
    // Escape, or closing the window, then counts as "Nee" and gives false.
    box.setEscapeButton(no);
    box.adjustSize();
    centreOnScreen(&box);
    box.exec();
    return box.clickedButton() == yes;
}

// Replaces both hooks together: setting a handler without an answer also drops the earlier answer.
void setBoxHandlerForTesting(BoxHandler handler, std::function<bool()> answer)
{
    g_boxHandler = std::move(handler);
    g_answer = std::move(answer);
}

} // namespace toolkit
