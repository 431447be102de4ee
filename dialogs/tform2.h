#pragma once

#include "secondarywindow.h"

// The info window: how many dialect words and place names are loaded.
class TForm2 : public SecondaryWindow
{
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);
};
