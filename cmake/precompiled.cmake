# Precompiled headers. Most of a file's compile time goes into the Qt and GoogleTest
# headers; each family of targets compiles them once and shares the result. A family's
# targets must be compiled with the same options (a shared header built with other
# options is not used): the libraries with the build's own, the tests with
# tolvenaar_test_options. The families follow the layers, so that no core file gets the
# widget headers through them.
set(tolvenaar_pch_core
  <QAbstractListModel> <QByteArray> <QDir> <QFile> <QFileInfo> <QString> <QStringList>
  <algorithm> <array> <functional> <memory> <optional> <string> <string_view> <vector>)
set(tolvenaar_pch_widgets ${tolvenaar_pch_core}
  <QApplication> <QComboBox> <QKeyEvent> <QLabel> <QLineEdit> <QListView> <QPainter>
  <QPushButton> <QWidget>)
set(tolvenaar_pch_tests
  ${PROJECT_SOURCE_DIR}/tests/support/printers.h <gmock/gmock.h> <gtest/gtest.h>
  ${tolvenaar_pch_core})
set(tolvenaar_pch_gui_tests ${tolvenaar_pch_tests}
  <QApplication> <QComboBox> <QLabel> <QLineEdit> <QListView> <QPushButton> <QWidget>)

# tolvenaar_precompile(target family): the family's headers, compiled by its first target.
function(tolvenaar_precompile target family)
  get_property(donor GLOBAL PROPERTY tolvenaar_pch_donor_${family})
  if(donor)
    target_precompile_headers(${target} REUSE_FROM ${donor})
  else()
    target_precompile_headers(${target} PRIVATE ${tolvenaar_pch_${family}})
    set_property(GLOBAL PROPERTY tolvenaar_pch_donor_${family} ${target})
  endif()
endfunction()
