#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <utility>

class QWidget;

// Message boxes and the guard that keeps a failing handler from ending the program.
namespace toolkit {

// The title of every message box (and the program's name for the user).
void setApplicationTitle(const QString& title);
QString applicationTitle();

// A modal box with `text` and one OK button, titled with the application title and centred
// on the screen. Returns when the user has closed it.
void showMessage(const QString& text);

// A modal box with `text`, the title `caption` and one OK button.
void messageBox(const QString& text, const QString& caption);

// The box that reports a failed handler: modal, titled with the application title.
void showError(const QString& text);

// A notice that does not block: a box with `text` and one OK button (which has the focus;
// Escape closes it too), titled with the application title, in front of `parent` while the
// user goes on working. A screen reader reads it as it opens.
void showNotice(QWidget* parent, const QString& text);

// Runs `handler`; a failure (exception) inside it ends it and is shown in the error box
// with its message, and the program goes on. No exception leaves this function.
void runGuarded(const std::function<void()>& handler);

// `handler` wrapped in runGuarded, for connecting to signals (their arguments are not
// passed on: handlers read what they need from the controls).
template <typename Handler>
auto guarded(Handler handler)
{
    return [handler = std::move(handler)] { runGuarded(handler); };
}

// A modal question with "Ja" and "Nee" ("Ja" the default), titled with the application
// title: true for "Ja".
bool ask(const QString& text);

// For tests: every box goes to `handler` (caption, text) instead of the screen, until it is
// set to an empty function; a question is then answered by `answer`.
using BoxHandler = std::function<void(const QString& caption, const QString& text)>;
void setBoxHandlerForTesting(BoxHandler handler, std::function<bool()> answer = {});

} // namespace toolkit
