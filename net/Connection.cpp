/*
 * Takes ownership of a socket, writes outgoing messages as frames, and feeds incoming bytes to a
 * frame reader. Each complete frame is decoded as coming from the peer and is emitted as either
 * Received or Refused. Closed is emitted at most once, guarded by m_told, whether the socket
 * disconnects or Close finds that it never connected. After m_closed is set, nothing more is
 * written or read.
 */
#include "net/Connection.h"

#include <QTcpSocket>

CConnection::CConnection(QTcpSocket* socket, ESender peer, QObject* parent)
    : QObject(parent), m_socket(socket), m_peer(peer) {
    m_socket->setParent(this);
    // Questions and answers are small and waited for: no batching.
    const auto lowDelay = [this] { m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1); };
    // A socket that is already connected gets the option at once; otherwise the option is set when
    // it connects.
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        lowDelay();
    else
        connect(m_socket, &QTcpSocket::connected, this, lowDelay);
    connect(m_socket, &QTcpSocket::readyRead, this, &CConnection::ReadAvailable);
    // Closed once the socket is: what was sent before closing still goes out.
    connect(m_socket, &QTcpSocket::disconnected, this, [this] {
        m_closed = true;
        if (!m_told) {
            m_told = true;
            emit Closed();
        }
    });
}

void CConnection::Send(const CMessage& message) {
    const std::string frame = FrameOf(message);
    // Nothing is written after Close or while unconnected, and an empty frame is dropped.
    if (Open() && !frame.empty())
        m_socket->write(frame.data(), static_cast<qint64>(frame.size()));
}

QString CConnection::Address() const {
    return m_socket->peerAddress().toString();
}

bool CConnection::Open() const {
    return !m_closed && m_socket->state() == QAbstractSocket::ConnectedState;
}

void CConnection::Close() {
    if (m_closed)
        return;
    m_closed = true;
    m_socket->disconnectFromHost();
    // A socket that never connected sends no disconnected signal.
    if (m_socket->state() == QAbstractSocket::UnconnectedState && !m_told) {
        m_told = true;
        emit Closed();
    }
}

void CConnection::ReadAvailable() {
    while (!m_closed && m_socket->bytesAvailable() > 0) {
        // Reads at most 16 KiB per pass; the outer loop repeats until the socket has nothing left.
        const QByteArray bytes = m_socket->read(16 * 1024);
        m_frames.Feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        // Checking m_closed here stops further frames from being emitted once a slot has closed
        // the connection.
        while (!m_closed) {
            const auto frame = m_frames.Next();
            if (!frame)
                break;
            CRead read = Decode(*frame, m_peer);
            if (read.message)
                emit Received(*read.message);
            else
                emit Refused(read.refusal, read.value);
        }
        // A broken stream is reported once with value -1; Close sets m_closed, which ends both
        // loops.
        if (m_frames.Broken() != ERefusal::None) {
            emit Refused(m_frames.Broken(), -1);
            Close();
        }
    }
}
