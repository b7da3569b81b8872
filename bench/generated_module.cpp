/*
 * Builds JavaScript of an exact number of lines by going round a fixed set of snippets, with a
 * running number in their names so that the declarations stay distinct.
 */
#include "generated_module.h"

#include <QStringList>

namespace {

// Each takes a number that makes its names unique.
const char* const pieces[] = {
    R"js(/**
 * Adds up the amounts in one column, leaving out rows that are hidden or empty.
 */
function sumColumn%1(sheet, column, options = {}) {
    const { skipHidden = true, limit = 0x4000 } = options;
    let total = 0;
    for (let row = 1; row <= Math.min(sheet.rowCount, limit); ++row) {
        const cell = sheet.cells(row, column);
        if ((skipHidden && cell.row.hidden) || cell.value === null) {
            continue; // nothing to add
        }
        total += Number.parseFloat(cell.value) * 1.0825;
    }
    return total;
}
)js",
    R"js(class Invoice%1 {
    #lines = [];

    constructor(customer, dueDate) {
        this.customer = customer;
        this.dueDate = dueDate ?? new Date(Date.now() + 30 * 86_400_000);
    }

    add(description, quantity, price) {
        if (!/^[\w ,.-]+$/u.test(description)) {
            throw new RangeError(`Invalid description "${description}" in line ${this.#lines.length + 1}`);
        }
        this.#lines.push({ description, quantity, price, taxed: true });
        return this;
    }
}
)js",
    R"js(const regions%1 = [
    { name: "North", code: 'N', offices: [12, 14, 31], active: true },
    { name: "South", code: 'S', offices: [7], active: false },
];

async function buildReport%1(book) {
    try {
        const rows = await Promise.all(regions%1.filter(r => r.active).map(r => book.load(r.code)));
        switch (rows.length) {
            case 0:
                return undefined;
            default:
                return rows.flat().sort((a, b) => a.amount - b.amount).slice(0, 25);
        }
    } catch (error) {
        console.log("The report failed: " + error?.message);
    }
}
)js",
};

} // namespace

QString generateModule(int lineCount)
{
    QStringList lines;
    for (size_t number = 0; lines.size() < lineCount; ++number) {
        // Each snippet ends in a newline, so the split yields an empty last string, which becomes
        // the blank line between snippets and counts as a line.
        const QStringList piece = QString::fromLatin1(pieces[number % std::size(pieces)]).arg(number).split(u'\n');
        // A snippet that no longer fits is replaced by a single comment line, round after round
        // until the count is met. For 20 lines, the first snippet gives 16, then none fits and
        // four comment lines make up the rest.
        lines += lines.size() + piece.size() <= lineCount ? piece : QStringList(QStringLiteral("// The end."));
    }
    return lines.join(u'\n');
}
