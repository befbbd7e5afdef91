#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>
#include <vector>

// Bytes gathered in memory to be written out later in order, such as the later pages of a
// report while the first is written. Held in pieces: two small ones (the second four times the
// first) for the many short pages, then pieces of two megabytes asked of the system as huge
// pages where it has them, so a long run of bytes neither copies what it holds as it grows nor
// pays for its memory a small page at a time.
class ByteChunks {
public:
    ByteChunks() = default;
    // With a first piece of another size (the second is four times it), for many short runs.
    explicit ByteChunks(qsizetype firstPiece) : m_firstPiece(firstPiece) {}
    ~ByteChunks();
    ByteChunks(const ByteChunks &) = delete;
    ByteChunks &operator=(const ByteChunks &) = delete;
    ByteChunks(ByteChunks &&other) noexcept;
    ByteChunks &operator=(ByteChunks &&other) noexcept;

    // Room for `n` bytes at the end; the bytes written there count once commit() is called.
    char *room(qsizetype n);
    // The first `n` bytes of the last room taken are kept.
    void commit(qsizetype n);
    void append(QByteArrayView bytes);

    qsizetype size() const;
    bool isEmpty() const { return size() == 0; }
    // The pieces in order, for writing.
    int pieceCount() const { return int(m_pieces.size()); }
    QByteArrayView piece(int i) const { return {m_pieces[size_t(i)].data, m_pieces[size_t(i)].size}; }
    // Every byte in one array.
    QByteArray joined() const;
    void clear();
    // Empties it, keeping the first piece's memory for the next bytes.
    void reset();

private:
    struct Piece {
        char *data = nullptr;
        qsizetype size = 0;
        qsizetype capacity = 0;
    };
    std::vector<Piece> m_pieces;
    qsizetype m_firstPiece = qsizetype(64) << 10;
};
