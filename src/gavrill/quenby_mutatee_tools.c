/* Tools of the process-control mutatees: worker threads held at a start
   gate, the ready byte, the wait for the mutator's address, the connection
   and handshake, and the send and receive of the fixed-size records.  The
   unit's own messages go straight to standard error. */
#include <assert.h>
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/un.h>

#include "quenby_mutatee_tools.h"

volatile char MutatorSocket[4096];
char *socket_type;
char *socket_name;
int sockfd;
int num_threads;
thread_t threads[MAX_POSSIBLE_THREADS];
int thread_results[MAX_POSSIBLE_THREADS];
volatile uint32_t timeout;
int r_pipe;
int w_pipe;
volatile char recv_buffer[4096];
volatile char send_buffer[4096];
volatile uint32_t recv_buffer_size;
volatile uint32_t send_buffer_size;

static testlock_t thread_startup_lock;

static void createNamedPipes(void);
static int recv_message_socket(unsigned char *msg, size_t msg_size);
static int recv_message_pipe(unsigned char *msg, size_t msg_size);

/* ---- start-up ---- */

int initGavrillTest(thread_func_t init_func, void *thread_data)
{
    if (init_func != NULL) {
        if (MultiThreadInit(init_func, thread_data) != 0) {
            fprintf(stderr, "Error initializing threads\n");
            return -1;
        }
    }
    pingSignalFD(signal_fd);
    getSocketInfo();
    if (initMutatorConnection() != 0) {
        fprintf(stderr, "Error initializing connection to mutator\n");
        return -1;
    }
    if (handshakeWithServer() != 0) {
        fprintf(stderr, "Could not handshake with server\n");
        return -1;
    }
    if (releaseThreads() != 0) {
        fprintf(stderr, "Could not release threads\n");
        return -1;
    }
    return 0;
}

void *ThreadTrampoline(void *d)
{
    datagram *dg = (datagram *)d;
    int id = (int)(long)dg->thread_id;
    thread_func_t func = dg->func;
    void *data = dg->data;

    free(dg);
    /* Wait at the gate until the handshake is done. */
    testLock(&thread_startup_lock);
    testUnlock(&thread_startup_lock);
    return (void *)(long)func(id, data);
}

/* Starts the "-mt" workers behind the gate.  A count above the tables'
   size, or a worker that cannot be made, fails the start-up: num_threads
   then counts only the workers that exist, so nothing joins a thread that
   was never created.  A negative or missing count means no workers. */
int MultiThreadInit(thread_func_t init_func, void *thread_data)
{
    int i, wanted = 0;

    num_threads = 0;
    if (init_func != NULL) {
        for (i = 0; i < gargc; i++) {
            if (strcmp(gargv[i], "-mt") == 0) {
                if (i + 1 < gargc)
                    wanted = atoi(gargv[i + 1]);
                break;
            }
        }
    }
    if (wanted <= 0)
        return 0;
    if (wanted > MAX_POSSIBLE_THREADS)
        return -1;

    initLock(&thread_startup_lock);
    testLock(&thread_startup_lock);
    for (i = 0; i < wanted; i++) {
        datagram *dg = (datagram *)malloc(sizeof(datagram));
        thread_t t;

        if (dg == NULL)
            return -1;
        dg->thread_id = (thread_t)i;
        dg->func = init_func;
        dg->data = thread_data;
        t = spawnNewThread(ThreadTrampoline, dg);
        if (t == 0) {
            free(dg);
            return -1;
        }
        threads[i] = t;
        num_threads = i + 1;
    }
    return 0;
}

int MultiThreadFinish(void)
{
    int i;

    for (i = 0; i < num_threads; i++)
        thread_results[i] = (int)(long)joinThread(threads[i]);
    return 0;
}

int finiGavrillTest(int expected_ret_code)
{
    int i, bad = 0;

    if (num_threads == 0)
        return 0;
    if (MultiThreadFinish() != 0) {
        fprintf(stderr, "Thread return values were not collected\n");
        return -1;
    }
    for (i = 0; i < num_threads; i++) {
        if (thread_results[i] != expected_ret_code) {
            fprintf(stderr, "Thread returned unexpected return code %d\n", thread_results[i]);
            bad = 1;
        }
    }
    return bad ? -1 : 0;
}

void pingSignalFD(int sfd)
{
    char c = 'X';
    ssize_t r;

    if (sfd == 0 || sfd == -1)
        return;
    r = write(sfd, &c, 1);
    (void)r;
}

/* Polls for the mutator's "<kind> <address>" text, about 30 seconds. */
void getSocketInfo(void)
{
    int i;
    char *text = (char *)MutatorSocket;
    char *blank;

    for (i = 0; i < 3000; i++) {
        if (MutatorSocket[0] != '\0')
            break;
        usleep(10000);
    }
    if (i == 3000) {
        logerror("Mutatee timeout\n");
        exit(-2);
    }
    MutatorSocket[sizeof(MutatorSocket) - 1] = '\0';
    socket_type = text;
    blank = strchr(text, ' ');
    if (blank != NULL) {
        *blank = '\0';
        socket_name = blank + 1;
    } else {
        /* No address: an empty one, which the connection refuses. */
        socket_name = text + strlen(text);
    }
}

static int is_kind(const char *kind)
{
    return socket_type != NULL && strcmp(socket_type, kind) == 0;
}

int initMutatorConnection(void)
{
    if (is_kind("un_socket")) {
        struct sockaddr_un server_addr;

        sockfd = socket(AF_UNIX, SOCK_STREAM, 0);
        if (sockfd == -1) {
            perror("Failed to create socket");
            return -1;
        }
        memset(&server_addr, 0, sizeof(server_addr));
        server_addr.sun_family = AF_UNIX;
        /* An empty path would name the abstract socket of 107 NULs, which
           anyone may have bound.  A path of exactly 108 characters fills
           sun_path without a NUL, which the kernel accepts; a longer one
           does not fit. */
        if (socket_name[0] == '\0' || strlen(socket_name) > sizeof(server_addr.sun_path)) {
            errno = socket_name[0] == '\0' ? ENOENT : ENAMETOOLONG;
            perror("Failed to connect to server");
            return -1;
        }
        strncpy(server_addr.sun_path, socket_name, sizeof(server_addr.sun_path));
        if (connect(sockfd, (struct sockaddr *)&server_addr, sizeof(server_addr)) != 0) {
            perror("Failed to connect to server");
            return -1;
        }
        return 0;
    }
    if (is_kind("named_pipe")) {
        createNamedPipes();
        return 0;
    }
    fprintf(stderr, "Unknown mutator connection kind %s\n", socket_type);
    return -1;
}

int handshakeWithServer(void)
{
    send_pid pid_msg;
    handshake shake;

    pid_msg.code = CODE_SEND_PID;
    pid_msg.pid = (int32_t)getpid();
    if (send_message((unsigned char *)&pid_msg, sizeof(pid_msg)) == -1) {
        fprintf(stderr, "Could not send PID\n");
        return -1;
    }
    shake.code = 0;
    if (recv_message((unsigned char *)&shake, sizeof(shake)) != 0) {
        fprintf(stderr, "Error recieving message\n");
        return -1;
    }
    if (shake.code != CODE_HANDSHAKE) {
        fprintf(stderr, "Recieved unexpected message.  %lx (%p) is no %lx\n",
                (unsigned long)shake.code, (void *)&shake, (unsigned long)CODE_HANDSHAKE);
        return -1;
    }
    return 0;
}

int releaseThreads(void)
{
    if (num_threads != 0)
        testUnlock(&thread_startup_lock);
    return 0;
}

/* ---- records ---- */

int send_message(unsigned char *msg, size_t msg_size)
{
    int result;

    if (is_kind("un_socket"))
        result = send_message_socket(msg, msg_size);
    else if (is_kind("named_pipe"))
        result = send_message_pipe(msg, msg_size);
    else
        result = -1;
    if (result == -1) {
        perror("Mutatee unable to send message");
        return -1;
    }
    return 0;
}

int recv_message(unsigned char *msg, size_t msg_size)
{
    if (is_kind("un_socket"))
        return recv_message_socket(msg, msg_size);
    if (is_kind("named_pipe"))
        return recv_message_pipe(msg, msg_size);
    fprintf(stderr, "Mutatee unable to receive message: no connection\n");
    return -1;
}

int send_message_socket(unsigned char *msg, size_t msg_size)
{
    return (int)send(sockfd, msg, msg_size, 0);
}

int send_message_pipe(unsigned char *msg, size_t msg_size)
{
    (void)msg;
    (void)msg_size;
    return 0;
}

static int recv_message_pipe(unsigned char *msg, size_t msg_size)
{
    (void)msg;
    (void)msg_size;
    return 0;
}

static void createNamedPipes(void)
{
}

/* Receives one whole record, waiting at most 300 empty seconds in all.
   Bytes of a record that arrives in pieces are kept and the rest is read
   after them.  Returns 0 also when the mutator closed its end: the record
   then keeps what the caller put there. */
static int recv_message_socket(unsigned char *msg, size_t msg_size)
{
    static int warned_syscall_restart = 0;
    int budget = 300;
    size_t have = 0;
    ssize_t r = -1;

    assert(strcmp(socket_type, "un_socket") == 0);
    while (have < msg_size) {
        fd_set readset;
        struct timeval tv;
        int s;

        FD_ZERO(&readset);
        FD_SET(sockfd, &readset);
        tv.tv_sec = 1;
        tv.tv_usec = 0;
        s = select(sockfd + 1, &readset, NULL, NULL, &tv);
        if (s == -1) {
            if (errno == EINVAL || errno == EBADF) {
                fprintf(stderr, "Mutatee unable to receive message during select: %d, %s\n",
                        errno, strerror(errno));
                return -1;
            }
            if (errno == EINTR)
                continue;
            if (errno != ENOSYS) {
                if (!warned_syscall_restart) {
                    fprintf(stderr, "WARNING: Unknown error out of select--broken syscall restarting in kernel?\n");
                    warned_syscall_restart = 1;
                }
                continue;
            }
        } else if (s == 0) {
            budget--;
            if (budget > 0)
                continue;
            perror("Timeout waiting for message\n");
            return -1;
        }
        r = recv(sockfd, msg + have, msg_size - have, MSG_WAITALL);
        if (r == -1) {
            if (errno == EINTR)
                continue;
            perror("Mutatee unable to recieve message");
            return -1;
        }
        if (r == 0)
            break;
        have += (size_t)r;
    }
    return 0;
}

uint64_t getFunctionPtr(unsigned long *ptr)
{
    return (uint64_t)(unsigned long)ptr;
}

uint64_t getTOCValue(unsigned long *ptr)
{
    return (uint64_t)(unsigned long)ptr;
}

/* ---- time-out alarm (nothing arms it) ---- */

void sigalarm_handler(int sig)
{
    assert(sig == 14);
    timeout = 1;
}

void setTimeoutAlarm(void)
{
    static int set_alarm_handler = 0;

    if (!set_alarm_handler) {
        struct sigaction action;

        memset(&action, 0, sizeof(action));
        action.sa_handler = sigalarm_handler;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        sigaction(SIGALRM, &action, NULL);
        set_alarm_handler = 1;
    }
    timeout = 0;
    alarm(30);
}

void resetTimeoutAlarm(void)
{
    alarm(0);
}
