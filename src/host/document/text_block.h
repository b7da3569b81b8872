// One line of a code document, named by its number. A block is a cheap value that does not follow edits (a KTextCursor
// does); it turns invalid when its document is destroyed.
#pragma once

#include "host/export.h"

#include <QMetaType>
#include <QString>

#include <memory>

class IKOrvCodeDocument;
class IKOrvModuleWindow;
class QTextCharFormat;

namespace orv {
class CodeDocument;
struct DocumentLink;
} // namespace orv

enum class BreakPointStatus { None = 0, Enabled = 1, Disabled = 2 };
enum class BookMarkStatus { None = 0, Set = 1 };

class ORV_API KTextBlock
{
public:
    KTextBlock() = default;

    bool isValid() const;
    bool operator==(const KTextBlock& other) const;
    bool operator!=(const KTextBlock& other) const { return !(*this == other); }

    /// Null and -1 for an invalid block.
    IKOrvCodeDocument* document() const;
    int blockNumber() const;

    int position() const;
    /// The characters and the line end, which is two long where the text has CR LF.
    int length() const;
    /// Without the line end.
    QString text() const;
    /// Carries the document's default font.
    QTextCharFormat charFormat() const;

    /// Invalid past either end.
    KTextBlock next() const;
    KTextBlock previous() const;

    /// A folded region hides the lines between its first and its last; those are "folded".
    bool isVisible(const IKOrvModuleWindow* window) const;
    bool isFolded(const IKOrvModuleWindow* window) const;

    /// Breakpoints and bookmarks stay with their line through edits, and return with it on undo.
    BreakPointStatus breakPointStatus() const;
    QString breakPointCondition() const;
    /// The condition is replaced only with setCondition; removing the breakpoint always drops it. False for an invalid
    /// block.
    bool setBreakPoint(BreakPointStatus status, bool setCondition = false, const QString& condition = QString()) const;
    BookMarkStatus bookMarkStatus() const;
    void setBookMarkStatus(BookMarkStatus status) const;

private:
    friend class orv::CodeDocument;
    KTextBlock(std::shared_ptr<orv::DocumentLink> link, int number);
    orv::CodeDocument* owner() const;

    std::shared_ptr<orv::DocumentLink> m_link;
    int m_number = -1;
};

Q_DECLARE_TYPEINFO(KTextBlock, Q_MOVABLE_TYPE);
Q_DECLARE_METATYPE(KTextBlock)
