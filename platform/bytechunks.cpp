#include "platform/bytechunks.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

constexpr qsizetype PieceBytes = qsizetype(2) << 20;

char *allocatePiece(qsizetype bytes, bool huge)
{
    // A huge piece is aligned to its size, so that the system can back it with one huge page.
    void *p = huge ? std::aligned_alloc(size_t(PieceBytes), size_t(bytes)) : std::malloc(size_t(bytes));
    if (!p)
        throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (huge)
        madvise(p, size_t(bytes), MADV_HUGEPAGE);
#endif
    return static_cast<char *>(p);
}

} // namespace

ByteChunks::~ByteChunks() { clear(); }

ByteChunks::ByteChunks(ByteChunks &&other) noexcept
    : m_pieces(std::move(other.m_pieces)), m_firstPiece(other.m_firstPiece)
{
    other.m_pieces.clear();
}

ByteChunks &ByteChunks::operator=(ByteChunks &&other) noexcept
{
    if (this != &other) {
        clear();
        m_pieces = std::move(other.m_pieces);
        m_firstPiece = other.m_firstPiece;
        other.m_pieces.clear();
    }
    return *this;
}

char *ByteChunks::room(qsizetype n)
{
    if (m_pieces.empty() || m_pieces.back().capacity - m_pieces.back().size < n) {
        // The first pieces grow from small, for the many short pages, paying only for the
        // memory they touch; then whole numbers of huge pieces, as aligned_alloc asks, whose
        // memory comes a huge page at a time.
        const qsizetype small = m_pieces.size() < 2 ? m_firstPiece << (2 * m_pieces.size()) : PieceBytes;
        const bool huge = small >= PieceBytes || n > small;
        const qsizetype bytes = huge ? std::max(PieceBytes, (n + PieceBytes - 1) / PieceBytes * PieceBytes) : small;
        m_pieces.reserve(m_pieces.size() + 1);
        Piece piece;
        piece.data = allocatePiece(bytes, huge);
        piece.capacity = bytes;
        m_pieces.push_back(piece);
    }
    Piece &last = m_pieces.back();
    return last.data + last.size;
}

void ByteChunks::commit(qsizetype n)
{
    if (m_pieces.empty())
        return;
    Piece &last = m_pieces.back();
    last.size += std::clamp<qsizetype>(n, 0, last.capacity - last.size);
}

void ByteChunks::append(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    std::memcpy(room(bytes.size()), bytes.data(), size_t(bytes.size()));
    commit(bytes.size());
}

qsizetype ByteChunks::size() const
{
    qsizetype total = 0;
    for (const Piece &piece : m_pieces)
        total += piece.size;
    return total;
}

QByteArray ByteChunks::joined() const
{
    QByteArray all;
    all.reserve(size());
    for (const Piece &piece : m_pieces)
        all.append(piece.data, piece.size);
    return all;
}

void ByteChunks::clear()
{
    for (const Piece &piece : m_pieces)
        std::free(piece.data);
    m_pieces.clear();
}

void ByteChunks::reset()
{
    if (m_pieces.empty())
        return;
    for (size_t i = 1; i < m_pieces.size(); ++i)
        std::free(m_pieces[i].data);
    m_pieces.resize(1);
    m_pieces.front().size = 0;
}
