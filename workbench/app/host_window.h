// The workbench's own window, which stands where an office suite shows its documents. Closing it quits.
#pragma once

#include "host/shell/main_window.h"

class Document;
class DocumentActions;
class Ide;
class QCheckBox;
class QLayout;
class QListWidget;
class QPushButton;

class HostWindow final : public KxMainWindow
{
    Q_OBJECT

public:
    HostWindow(Ide& ide, DocumentActions& actions);

    void bringToFront();

signals:
    void editorRequested();
    /// The user has chosen a skin.
    void skinChosen(bool dark);
    /// The user closed the window, and no work would be lost.
    void quitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLayout* createDocumentButtons();
    QLayout* createBottomRow();
    Document* currentDocument() const;
    void refreshList();
    void refreshButtons();

    Ide& m_ide;
    DocumentActions& m_actions;
    QListWidget* m_list;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    QCheckBox* m_macrosBox = nullptr;
};
