#pragma once

#include "core/net/Framing.h"
#include "core/net/Protocol.h"

#include <QObject>
#include <QString>

class QTcpSocket;

// One TCP connection of the network game: sends messages framed and reads the peer's frames
// with the core's reader. A frame that breaks the stream closes the connection.
class CConnection : public QObject {
    Q_OBJECT
public:
    // Takes the socket over; `peer` is who sends on it.
    CConnection(QTcpSocket* socket, ESender peer, QObject* parent = nullptr);

    void Send(const CMessage& message);
    // The peer's address, for the join guard and the log.
    QString Address() const;
    bool Open() const;
    void Close();

signals:
    void Received(const CMessage& message);
    // The reader refused what the peer sent; after Oversize or a broken frame the connection
    // closes.
    void Refused(ERefusal reason, int value);
    void Closed();

private:
    void ReadAvailable();

    QTcpSocket* m_socket;
    ESender m_peer;
    CFrameReader m_frames;
    bool m_closed = false; // nothing more is read or sent
    bool m_told = false;   // Closed was emitted
};
