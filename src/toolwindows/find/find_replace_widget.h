// The find and replace bar, which lies over the top right corner of one code edit at a time.
#pragma once

#include "mainwindow/selection.h"

#include <QWidget>

class IKJSModuleCode;
class KxOrvCodeEdit;
class KxOrvMainWindow;

class KxOrvFindReplaceWidget : public QWidget, private IKOrvSelChangeNotify
{
    Q_OBJECT

public:
    KxOrvFindReplaceWidget(KxOrvMainWindow* mainWindow, QWidget* parent);
    ~KxOrvFindReplaceWidget() override;

    void attachToEdit(KxOrvCodeEdit* edit);
    KxOrvCodeEdit* attachedEdit() const;
    void rememberHeights(int height);
    void initOnShow();
    void updateFocusArea();
    void fitWidth(int wantedWidth);
    bool isReplaceVisible() const;
    bool capturesEditorKeys() const;

    void findNext();
    void findPrevious();

    int selectionChanged(int oldKind, int newKind) override;

public slots:
    void toggleReplaceWidget();
    void doClose();
};
