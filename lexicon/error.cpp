/*
 * Composes one text from message, file and line for both what() and text(), so the two agree.
 */
#include "error.h"

using namespace Qt::StringLiterals;

namespace lexicon {
namespace {

QString composeText(const QString& message, const QString& file, int line)
{
    if (file.isEmpty())
        return message;
    QString where = u"Bestand: "_s + file;
    // A line number appears only together with a file, and 0 leaves it out.
    if (line > 0)
        where += u", regel "_s + QString::number(line);
    return message + u'\n' + where;
}

} // namespace

Error::Error(const QString& message, const QString& file, int line)
    : std::runtime_error(composeText(message, file, line).toStdString()), message_(message),
      file_(file), line_(line)
{}

QString Error::text() const
{
    return composeText(message_, file_, line_);
}

} // namespace lexicon
