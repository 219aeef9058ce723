/* Export header of the instrumentation run-time library: its lock record
   and the functions that programs look up in it. */
#ifndef VANTREL_RT_EXPORT_H
#define VANTREL_RT_EXPORT_H

#ifdef __cplusplus
extern "C" {
#endif

/* Identifies a thread: the holder of a lock. */
typedef void *vantid_t;

/* The holder's identity while no thread holds the lock. */
#define VANTREL_NO_HOLDER ((vantid_t)(long)-129)

typedef struct {
    volatile int mutex;     /* 1 while held */
    vantid_t tid;           /* the holder, VANTREL_NO_HOLDER when free */
} vantrel_lock_t;

#define VANTREL_INITIAL_LOCK { 0, VANTREL_NO_HOLDER }

void vantrel_init_lock(vantrel_lock_t *lock);
/* Waits until the lock is free and takes it; 1 once taken. */
int vantrel_lock(vantrel_lock_t *lock);
void vantrel_unlock(vantrel_lock_t *lock);
vantid_t VANTREL_pthread_self(void);

#ifdef __cplusplus
}
#endif

#endif
