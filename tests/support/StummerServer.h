#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// A server on loopback that takes connections and never answers: a logon
// waits there for its whole time limit.
class StummerServer
{
public:
    StummerServer()
    {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in adresse{};
        adresse.sin_family = AF_INET;
        adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t laenge = sizeof adresse;
        if (::bind(socket_, reinterpret_cast<sockaddr *>(&adresse), sizeof adresse) == 0 && ::listen(socket_, 64) == 0
            && ::getsockname(socket_, reinterpret_cast<sockaddr *>(&adresse), &laenge) == 0)
            port_ = ntohs(adresse.sin_port);
    }
    ~StummerServer() { ::close(socket_); }
    StummerServer(const StummerServer &) = delete;
    StummerServer &operator=(const StummerServer &) = delete;

    int port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = 0;
};
