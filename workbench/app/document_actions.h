// Opening, saving and closing documents, with the questions and messages that these need.
#pragma once

#include <QCoreApplication>
#include <QString>

class Document;
class Ide;
class QWidget;

class DocumentActions
{
    Q_DECLARE_TR_FUNCTIONS(DocumentActions)

public:
    explicit DocumentActions(Ide& ide);

    /// A document with one empty module.
    Document* create();
    /// Opens a document, or a JavaScript file as the module of a new one. Null after telling the user why not.
    Document* open(const QString& path);
    void chooseAndOpen();

    /// These three answer false when the user cancels or saving fails. Saving opens its dialogs over `parent`.
    bool save(Document& document, QWidget* parent);
    bool close(Document& document);
    /// Offers to save each modified document.
    bool mayCloseAll();

private:
    QString chooseSavePath(const Document& document, QWidget* parent);
    bool mayClose(Document& document);
    Document* documentAt(const QString& path) const;

    Ide& m_ide;
};
