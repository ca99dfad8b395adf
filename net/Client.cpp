/*
 * Joins a host over TCP, sends a hello once the socket has connected, and keeps what the host
 * sends back: every received message, the seat and saved-game lines from the welcome, and each
 * refusal's reason. A question for this client's seat goes to the answerer, and any value it
 * returns goes back as an answer. All sending goes through the one connection, which owns the
 * socket.
 */
#include "net/Client.h"

#include "net/Connection.h"

#include <QTcpSocket>

CClient::CClient(QObject* parent) : QObject(parent) {}

void CClient::Join(const QString& host, quint16 port, const std::string& code,
                   const std::string& name, int languageBase) {
    // The socket gets no parent here; the CConnection constructor reparents it to the connection.
    auto* socket = new QTcpSocket;
    m_connection = new CConnection(socket, ESender::Host, this);
    connect(m_connection, &CConnection::Received, this, &CClient::OnMessage);
    connect(m_connection, &CConnection::Closed, this, &CClient::Closed);
    // The hello is built now and captured by value, so it is sent only when the socket reports
    // connected, after Join has returned.
    const CMessage hello = Hello(KONTORIX_VERSION, code, name, languageBase);
    // With the connection as context, the lambda is disconnected if the connection is destroyed
    // before the socket connects.
    connect(socket, &QTcpSocket::connected, m_connection, [this, hello] { Send(hello); });
    socket->connectToHost(host, port);
}

void CClient::Send(const CMessage& message) {
    if (m_connection)
        m_connection->Send(message);
}

void CClient::Leave() {
    if (m_connection)
        m_connection->Close();
}

bool CClient::Connected() const {
    return m_connection && m_connection->Open();
}

void CClient::OnMessage(const CMessage& message) {
    m_received.push_back(message);
    switch (message.kind) {
    case EMessageKind::Welcome:
        m_seat = static_cast<int>(message.Number(0));
        m_lines.clear();
        // Index 0 is read as the seat; index 1 is not read here, and every value from index 2 on
        // is kept as a saved-game line.
        for (std::size_t i = 2; i < message.values.size(); ++i)
            m_lines.push_back(message.Text(i));
        emit Welcomed();
        break;
    case EMessageKind::Refusal:
        m_refusals.push_back(static_cast<ERefusal>(message.Number(0)));
        break;
    case EMessageKind::Question:
        // Only questions whose value at index 1 equals this seat are answered; an empty optional
        // from the answerer sends nothing.
        if (message.Number(1) == m_seat && m_answerer)
            if (const auto answer = m_answerer(message))
                Send(Answer(message.Number(0), {*answer}));
        break;
    default:
        break;
    }
}
