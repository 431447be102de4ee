#pragma once

#include <QString>

// The text of the help window: Dutch, 34 lines broken by hand, in four sections.
QString helpText();
