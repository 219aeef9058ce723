/* Tools of the process-control mutatees: worker threads held at a start
   gate, the connection to the mutator, and the record exchange. */
#ifndef QUENBY_MUTATEE_TOOLS_H
#define QUENBY_MUTATEE_TOOLS_H

#include <stddef.h>
#include <stdint.h>

#include "mutatee_util.h"
#include "communication.h"

#define MAX_POSSIBLE_THREADS 512

extern volatile char MutatorSocket[4096];
extern char *socket_type;
extern char *socket_name;
extern int sockfd;
extern int num_threads;
extern thread_t threads[MAX_POSSIBLE_THREADS];
extern int thread_results[MAX_POSSIBLE_THREADS];
extern volatile uint32_t timeout;
extern int r_pipe;
extern int w_pipe;
extern volatile char recv_buffer[4096];
extern volatile char send_buffer[4096];
extern volatile uint32_t recv_buffer_size;
extern volatile uint32_t send_buffer_size;

/* A worker: its id (0 to num_threads - 1) and the test's data pointer. */
typedef int (*thread_func_t)(int, void *);

typedef struct {
    thread_t thread_id;
    thread_func_t func;
    void *data;
} datagram;

int initGavrillTest(thread_func_t init_func, void *thread_data);
int finiGavrillTest(int expected_ret_code);
int send_message(unsigned char *msg, size_t msg_size);
int recv_message(unsigned char *msg, size_t msg_size);
uint64_t getFunctionPtr(unsigned long *ptr);
uint64_t getTOCValue(unsigned long *ptr);

int MultiThreadInit(thread_func_t init_func, void *thread_data);
int MultiThreadFinish(void);
void *ThreadTrampoline(void *d);
void pingSignalFD(int sfd);
void getSocketInfo(void);
int initMutatorConnection(void);
int handshakeWithServer(void);
int releaseThreads(void);
int send_message_socket(unsigned char *msg, size_t msg_size);
int send_message_pipe(unsigned char *msg, size_t msg_size);
void setTimeoutAlarm(void);
void resetTimeoutAlarm(void);
void sigalarm_handler(int sig);

/* Sends one send_addr record carrying addr; send_message's result. */
static inline int send_address(uint64_t addr)
{
    send_addr msg;

    msg.code = CODE_SEND_ADDR;
    msg.dummy = 0;
    msg.addr = addr;
    return send_message((unsigned char *)&msg, sizeof(msg));
}

/* Sends a syncloc record; send_message's result. */
static inline int send_sync(void)
{
    syncloc msg;

    msg.code = CODE_SYNCLOC;
    return send_message((unsigned char *)&msg, sizeof(msg));
}

/* Receives the mutator's syncloc (its code cleared first): 0 when it came;
   else -1 after logging `recv_failed` (the receive failed) or `unexpected`
   (a record of another code). */
static inline int recv_sync(const char *recv_failed, const char *unexpected)
{
    syncloc msg;

    msg.code = 0;
    if (recv_message((unsigned char *)&msg, sizeof(msg)) != 0) {
        output->log(STDERR, recv_failed);
        return -1;
    }
    if (msg.code != CODE_SYNCLOC) {
        output->log(STDERR, unexpected);
        return -1;
    }
    return 0;
}

#endif
