#pragma once

#include "core/net/JoinCode.h"
#include "core/net/Protocol.h"
#include "engine/seats/SeatLink.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <memory>
#include <string>
#include <vector>

class CConnection;
class CSpielleitung;

// A message the host refused, with its reason and where it came from.
struct CRefusalNote {
    ERefusal reason = ERefusal::None;
    int value = -1;
    std::string address;
};

// The host of a network game: listens, lets in who knows the code, gives each a seat that waits
// for them, sends them the whole game on joining and routes their answers and actions. The host's
// game is the only game: a client only ever asks, and the engine's rules decide.
class CHost : public QObject {
    Q_OBJECT
public:
    // A client that keeps sending what is refused is disconnected after this many refusals.
    static constexpr int kRefusalsBeforeClosing = 5;

    CHost(CSpielleitung& engine, const std::string& code, std::vector<int> remoteSeats,
          QObject* parent = nullptr);
    ~CHost() override;

    // Listens on the port of every address (0: any free port); false when it cannot.
    bool Listen(quint16 port);
    quint16 Port() const { return m_server.serverPort(); }

    // The link of a remote seat, for the seat that asks over it.
    CSeatLink& Link(int seat);
    bool AllJoined() const;
    // The seat's player's name as the person gave it on joining; empty before.
    const std::string& NameOf(int seat) const;
    const std::vector<CRefusalNote>& Refusals() const { return m_refusals; }

signals:
    // A person joined or came back, or left.
    void SeatsChanged();

private:
    class CLink;
    struct CGuest {
        QPointer<CConnection> connection;
        int seat = -1;
        int refusals = 0;
    };

    void Accept();
    // To every client that has joined.
    void Broadcast(const CMessage& message);
    void OnMessage(CGuest& guest, const CMessage& message);
    void OnHello(CGuest& guest, const CMessage& message);
    void Refuse(CGuest& guest, ERefusal reason, int value);
    void Drop(CConnection* connection);
    CGuest* GuestOf(CConnection* connection);
    CLink* LinkOf(int seat);
    CClientSituation Situation(const CGuest& guest) const;

    CSpielleitung& m_engine;
    CJoinGuard m_guard;
    QTcpServer m_server;
    std::vector<std::unique_ptr<CLink>> m_links;
    std::vector<std::unique_ptr<CGuest>> m_guests;
    std::vector<CRefusalNote> m_refusals;
};
