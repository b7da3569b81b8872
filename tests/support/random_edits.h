// Seeded random edits, for tests that compare a document or its tokens with a reference.
#pragma once

#include <QRandomGenerator>
#include <QStringList>

class RandomEdits
{
public:
    struct Replacement
    {
        int from = 0;
        int to = 0;
        QString text;
    };

    RandomEdits(quint32 seed, const QStringList& pieces)
        : m_random(seed)
        , m_pieces(pieces)
    {
    }

    int below(int bound) { return m_random.bounded(bound); }

    QString text(int pieceCount)
    {
        QString result;
        while (pieceCount-- > 0)
            result += m_pieces[below(m_pieces.size())];
        return result;
    }

    /// Mostly as small as a key press, now and then as large as a paste or a cut; never without effect.
    Replacement next(int textLength)
    {
        const bool isLarge = below(25) == 0;
        const int from = below(textLength + 1);
        const int to = below(2) == 0 ? from : qMin(from + below(isLarge ? 1500 : 4), textLength);
        return {from, to, text(below(isLarge ? 500 : 2) + (from == to))};
    }

private:
    QRandomGenerator m_random;
    QStringList m_pieces;
};
