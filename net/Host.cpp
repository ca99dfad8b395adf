/*
 * Serves the host side of a network game: a TCP server accepts sockets, and each becomes a guest
 * whose messages are checked against its situation before they are handled. A hello passes the
 * join guard and seats the guest on a link: either the seat it left under the same name, or one
 * nobody has joined. The engine asks a remote seat through its link. Ask sends the question and
 * blocks in a nested event loop until Answer, a drop or the timeout ends the wait. Drop detaches a
 * closed connection from its guest and link, and removes the guest on a later event-loop pass.
 */
#include "net/Host.h"

#include "engine/Spielleitung.h"
#include "files/Spielstand.h"
#include "net/Connection.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <chrono>

// The seat's end of the connection: the question goes out, and a nested event loop waits for the
// answer, the timeout or the person's going, as a dialog would wait for a click.
class CHost::CLink : public CSeatLink {
public:
    CLink(CHost& host, int seat) : m_host(host), m_seat(seat) {}

    int Seat() const { return m_seat; }
    bool Connected() const { return connection && connection->Open(); }
    const std::optional<CPendingQuestion>& Pending() const { return m_pending; }

    // While waiting, m_pending holds the question, so Situation reports it to CheckFromClient and
    // an answer can pass the check.
    CReply Ask(const CMessage& question, const CPendingQuestion& pending,
               std::chrono::milliseconds timeout) override {
        if (!Connected())
            return {EOutcome::Gone, 0};
        m_pending = pending;
        // Clearing the old answer keeps a value left from an earlier question from ending this
        // wait.
        m_answer.reset();
        connection->Send(question);
        Wait(timeout, [this] { return m_answer.has_value() || !Connected(); });
        m_pending.reset();
        if (m_answer)
            return {EOutcome::Answered, *m_answer};
        // With no answer, a seat still connected has timed out, and one that dropped during the
        // wait is Gone.
        return {Connected() ? EOutcome::TimedOut : EOutcome::Gone, 0};
    }

    // Waits up to `time` for the seat to reconnect and tells every joined client how many seconds
    // are left.
    bool AwaitReturn(std::chrono::milliseconds time) override {
        const QDeadlineTimer deadline(time);
        // Everyone sees how long the seat waits, once a second.
        QTimer tell;
        const auto announce = [&] {
            // Rounds the remaining milliseconds up to whole seconds: 1500 ms left gives 2, 1000
            // gives 1 and 1 gives 1.
            const auto left = static_cast<int>((deadline.remainingTime() + 999) / 1000);
            m_host.Broadcast(Waiting(m_seat, left));
        };
        QObject::connect(&tell, &QTimer::timeout, announce);
        // The first announcement goes out at once; the timer repeats it each second until the
        // function returns and the timer is destroyed.
        announce();
        tell.start(1000);
        Wait(time, [this] { return Connected(); });
        // True only if the seat came back before the time ran out.
        return Connected();
    }

    // The answer to the pending question has come.
    void Answer(std::int64_t value) {
        m_answer = value;
        // Storing before waking matters, because Wait checks done() again as soon as the loop
        // returns.
        Wake();
    }
    // The person has gone or come back.
    void Wake() {
        if (m_loop)
            m_loop->quit();
    }

    QPointer<CConnection> connection;
    std::string name;
    bool joined = false; // someone has joined this seat once

private:
    // Runs a nested loop until done() holds or the single-shot timer fires. A wake that leaves
    // done() false, such as a reconnect while an answer is awaited, runs the loop again while the
    // timer is still active. Saving and restoring m_loop makes Wake quit the innermost wait when
    // waits nest.
    template <typename Done> void Wait(std::chrono::milliseconds time, Done done) {
        if (done())
            return;
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(time);
        QEventLoop* outer = m_loop;
        m_loop = &loop;
        // exec returns on quit, either from the timer's timeout or from Wake; the condition is
        // checked again each time.
        while (!done() && timer.isActive())
            loop.exec();
        m_loop = outer;
    }

    CHost& m_host;
    int m_seat;
    std::optional<CPendingQuestion> m_pending;
    std::optional<std::int64_t> m_answer;
    QEventLoop* m_loop = nullptr;
};

CHost::CHost(CSpielleitung& engine, const std::string& code, std::vector<int> remoteSeats,
             QObject* parent)
    : QObject(parent), m_engine(engine), m_guard(code) {
    // Creates one link per remote seat, in the given order; LinkOf searches them by seat number.
    for (const int seat : remoteSeats)
        m_links.push_back(std::make_unique<CLink>(*this, seat));
    connect(&m_server, &QTcpServer::newConnection, this, &CHost::Accept);
}

CHost::~CHost() {
    // Cuts each guest connection's signals to this host, so that none of them reaches this host's
    // slots while the host is being destroyed.
    for (auto& guest : m_guests)
        if (guest->connection)
            guest->connection->disconnect(this);
}

bool CHost::Listen(quint16 port) {
    return m_server.listen(QHostAddress::Any, port);
}

CSeatLink& CHost::Link(int seat) {
    return *LinkOf(seat);
}

CHost::CLink* CHost::LinkOf(int seat) {
    // Linear search; returns nullptr for a seat that has no remote link.
    for (auto& link : m_links)
        if (link->Seat() == seat)
            return link.get();
    return nullptr;
}

bool CHost::AllJoined() const {
    // Holds only while every link has an open connection, and is true when there are no remote
    // seats.
    return std::all_of(m_links.begin(), m_links.end(),
                       [](const auto& link) { return link->Connected(); });
}

const std::string& CHost::NameOf(int seat) const {
    // A static empty string lets the function return a reference for a seat that has no link.
    static const std::string none;
    for (const auto& link : m_links)
        if (link->Seat() == seat)
            return link->name;
    return none;
}

void CHost::Broadcast(const CMessage& message) {
    for (auto& guest : m_guests)
        if (guest->seat >= 0 && guest->connection)
            guest->connection->Send(message);
}

void CHost::Accept() {
    // Takes every pending socket, because one newConnection signal can stand for several of them.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        auto guest = std::make_unique<CGuest>();
        auto* connection = new CConnection(socket, ESender::Client, this);
        guest->connection = connection;
        // The lambdas capture the raw guest pointer; the guest keeps its address because the
        // vector holds unique_ptrs.
        CGuest* g = guest.get();
        m_guests.push_back(std::move(guest));
        connect(connection, &CConnection::Received, this,
                [this, g](const CMessage& message) { OnMessage(*g, message); });
        connect(connection, &CConnection::Refused, this,
                [this, g](ERefusal reason, int value) { Refuse(*g, reason, value); });
        // Drop is keyed by the connection and looks up the guest itself, since the guest may be
        // detached by then.
        connect(connection, &CConnection::Closed, this, [this, connection] { Drop(connection); });
    }
}

CClientSituation CHost::Situation(const CGuest& guest) const {
    const CKontorixDoc& doc = m_engine.Doc();
    CClientSituation s;
    s.seat = guest.seat;
    // Counts only the players taking part. For a guest with no seat, pending stays empty because
    // no link has seat -1.
    s.players = static_cast<int>(std::count_if(doc.players.begin(), doc.players.end(),
                                               [](const CSpieler& p) { return p.takesPart; }));
    s.current = doc.current;
    s.turnRunning = m_engine.Busy();
    for (const auto& link : m_links)
        if (link->Seat() == guest.seat)
            s.pending = link->Pending();
    return s;
}

void CHost::OnMessage(CGuest& guest, const CMessage& message) {
    // Every message is checked first, and a refused one counts towards closing this guest.
    const ERefusal check = CheckFromClient(message, Situation(guest));
    if (check != ERefusal::None) {
        Refuse(guest, check, -1);
        return;
    }
    switch (message.kind) {
    case EMessageKind::Hello:
        OnHello(guest, message);
        break;
    case EMessageKind::Answer:
        // The value at index 1 goes to the seat's link, which ends the wait in Ask.
        LinkOf(guest.seat)->Answer(message.Number(1));
        break;
    case EMessageKind::Action:
        // Only a roll is carried out; any other action that passes the check closes this guest's
        // connection.
        if (static_cast<EActionKind>(message.Number(1)) == EActionKind::Roll) {
            // The turn runs from the event loop, not inside the socket's signal.
            QTimer::singleShot(0, this, [this] { m_engine.Roll(); });
        } else if (guest.connection) {
            guest.connection->Close();
        }
        break;
    case EMessageKind::Chat:
        Broadcast(HostChat(guest.seat, message.Text(0)));
        break;
    default:
        break;
    }
}

void CHost::OnHello(CGuest& guest, const CMessage& message) {
    // The verdict depends on the peer's address, the code at index 2 and the current time.
    const CJoinVerdict verdict = m_guard.Judge(guest.connection->Address().toStdString(),
                                               message.Text(2), std::chrono::steady_clock::now());
    if (verdict.refusal != ERefusal::None) {
        // Answered late, so that guessing codes is slow; the connection then closes.
        m_refusals.push_back({verdict.refusal, -1, guest.connection->Address().toStdString()});
        QPointer<CConnection> connection = guest.connection;
        QTimer::singleShot(verdict.delay, this, [connection, refusal = verdict.refusal] {
            if (connection) {
                connection->Send(Refusal(refusal));
                connection->Close();
            }
        });
        return;
    }
    const std::string& name = message.Text(3);
    CLink* seat = nullptr;
    // The person who left comes back to their seat; anyone else takes a seat nobody has had.
    for (auto& link : m_links)
        if (!seat && link->joined && !link->Connected() && link->name == name)
            seat = link.get();
    for (auto& link : m_links)
        if (!seat && !link->joined)
            seat = link.get();
    // Every seat is occupied or reserved for someone who left, so this guest is refused and
    // closed.
    if (!seat) {
        Refuse(guest, ERefusal::SeatTaken, -1);
        if (guest.connection)
            guest.connection->Close();
        return;
    }
    seat->connection = guest.connection;
    seat->name = name;
    seat->joined = true;
    guest.seat = seat->Seat();
    // The welcome carries the seat, the number of players taking part and the whole saved game,
    // which the client reads from index 2 on.
    guest.connection->Send(
        Welcome(guest.seat, Situation(guest).players, SavedGameLines(m_engine.Doc())));
    // Ends an AwaitReturn waiting on this seat, so the returning person is noticed at once.
    seat->Wake();
    emit SeatsChanged();
}

void CHost::Refuse(CGuest& guest, ERefusal reason, int value) {
    // An empty address is noted when the connection has already gone.
    const std::string address = guest.connection ? guest.connection->Address().toStdString() : "";
    m_refusals.push_back({reason, value, address});
    if (!guest.connection)
        return;
    guest.connection->Send(Refusal(reason, value));
    // The fifth refusal for the same guest closes its connection.
    if (++guest.refusals >= kRefusalsBeforeClosing)
        guest.connection->Close();
}

CHost::CGuest* CHost::GuestOf(CConnection* connection) {
    for (auto& guest : m_guests)
        if (guest->connection == connection)
            return guest.get();
    return nullptr;
}

void CHost::Drop(CConnection* connection) {
    CGuest* guest = GuestOf(connection);
    const int seat = guest ? guest->seat : -1;
    if (guest) {
        // Clearing the seat and connection makes Broadcast and Situation treat the guest as gone
        // at once.
        guest->seat = -1;
        guest->connection = nullptr;
    }
    // The connection is deleted later because it is still emitting the Closed signal that called
    // Drop.
    connection->deleteLater();
    // The guest may still be in use further up the stack: it goes once the stack has unwound.
    QTimer::singleShot(0, this, [this, guest] {
        m_guests.erase(std::remove_if(m_guests.begin(), m_guests.end(),
                                      [guest](const auto& g) { return g.get() == guest; }),
                       m_guests.end());
    });
    if (CLink* link = seat >= 0 ? LinkOf(seat) : nullptr) {
        // The link is cleared only if it still uses this connection, so a seat already taken over
        // by a new connection keeps it.
        if (link->connection == connection)
            link->connection = nullptr;
        // Wakes an Ask or AwaitReturn waiting on this seat, so it sees the seat as disconnected.
        link->Wake();
        emit SeatsChanged();
    }
}
