#pragma once

#include <QString>
#include <QStringList>

// What the mail client takes from the server's replies, block by block as they arrive: whether it
// was greeted, the verdict on each recipient and on the login, and the last complete reply for an
// error message. The client marks the commands it sent that await a verdict.
struct SmtpReplies
{
    bool greeted = false;
    bool authSent = false;    // AUTH was sent: the next final reply is the login's verdict
    bool rcptPending = false; // RCPT TO was sent: the next final reply is the recipient's verdict
    int accepted = 0;
    QStringList refused; // the reply to each refused recipient
    QString authReply;   // the server's verdict on the login
    QString lastReply;   // the server's last final reply line

    // One block of reply bytes; returns its lines, trimmed, for the status list.
    QStringList received(const char* data, size_t size);
};
