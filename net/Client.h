#pragma once

#include "core/net/Protocol.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class CConnection;

// A client of the network game: joins a host with the code, holds the game as the host sends it,
// and answers the questions put to its seat through the answerer.
class CClient : public QObject {
    Q_OBJECT
public:
    // The answer to a question for this seat; nothing leaves it unanswered (the host's timeout
    // then gives the cautious answer).
    using CAnswerer = std::function<std::optional<std::int64_t>(const CMessage& question)>;

    explicit CClient(QObject* parent = nullptr);

    void SetAnswerer(CAnswerer answerer) { m_answerer = std::move(answerer); }
    // Connects and says hello with the code and the name.
    void Join(const QString& host, quint16 port, const std::string& code, const std::string& name,
              int languageBase);
    // A message to the host as it is, such as an action.
    void Send(const CMessage& message);
    void Leave();

    // The seat given on joining; -1 before.
    int Seat() const { return m_seat; }
    bool Connected() const;
    // The saved-game lines the host sent on joining.
    const std::vector<std::string>& GameLines() const { return m_lines; }
    // The reasons the host gave for refusing what this client sent.
    const std::vector<ERefusal>& Refusals() const { return m_refusals; }
    const std::vector<CMessage>& Received() const { return m_received; }

signals:
    void Welcomed();
    void Closed();

private:
    void OnMessage(const CMessage& message);

    QPointer<CConnection> m_connection;
    CAnswerer m_answerer;
    int m_seat = -1;
    std::vector<std::string> m_lines;
    std::vector<ERefusal> m_refusals;
    std::vector<CMessage> m_received;
};
