-- Chine : périodes d'heure légale et villes. Écrit par GenerePays.py.
CREATE TABLE DECALAGE (
    debut TEXT,
    fin TEXT,
    decalage REAL,
    ZONE TEXT,
    comment TEXT,
    correction TEXT
);
BEGIN;
INSERT INTO DECALAGE VALUES ('0300-01-01 00:00', '1901-01-01 00:00', -100.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1901-01-01 00:00', '1919-04-13 00:00', 8.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1919-04-13 00:00', '1919-10-01 00:00', 9.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1919-10-01 00:00', '1940-06-01 00:00', 8.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1940-06-01 00:00', '1940-10-13 00:00', 9.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1940-10-13 00:00', '1941-03-15 00:00', 8.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1941-03-15 00:00', '1941-11-02 00:00', 9.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1941-11-02 00:00', '1942-01-31 00:00', 8.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1942-01-31 00:00', '1945-09-02 00:00', 9.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1945-09-02 00:00', '1946-05-15 00:00', 8.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1946-05-15 00:00', '1946-10-01 00:00', 9.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1946-10-01 00:00', '1947-04-15 00:00', 8.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1947-04-15 00:00', '1947-11-01 00:00', 9.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1947-11-01 00:00', '1948-05-01 00:00', 8.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1948-05-01 00:00', '1948-10-01 00:00', 9.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1948-10-01 00:00', '1949-05-01 00:00', 8.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1949-05-01 00:00', '1949-05-28 00:00', 9.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1949-05-28 00:00', '1986-05-04 02:00', 8.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1986-05-04 02:00', '1986-09-14 02:00', 9.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1986-09-14 02:00', '1987-04-12 02:00', 8.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1987-04-12 02:00', '1987-09-13 02:00', 9.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1987-09-13 02:00', '1988-04-17 02:00', 8.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1988-04-17 02:00', '1988-09-11 02:00', 9.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1988-09-11 02:00', '1989-04-16 02:00', 8.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1989-04-16 02:00', '1989-09-17 02:00', 9.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1989-09-17 02:00', '1990-04-15 02:00', 8.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1990-04-15 02:00', '1990-09-16 02:00', 9.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1990-09-16 02:00', '1991-04-14 02:00', 8.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1991-04-14 02:00', '1991-09-15 02:00', 9.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1991-09-15 02:00', '9999-12-31 23:59', 8.00, NULL, NULL, NULL);
COMMIT;
CREATE TABLE "Chine" (
    Ville TEXT,
    decalage REAL,
    numville INTEGER,
    NumPays INTEGER
);
INSERT INTO "Chine" (Ville, decalage, numville, NumPays) VALUES ('Pékin', 7.46, 1, 0);
INSERT INTO "Chine" (Ville, decalage, numville, NumPays) VALUES ('Shanghai', 8.06, 2, 0);
INSERT INTO "Chine" (Ville, decalage, numville, NumPays) VALUES ('Canton', 7.33, 3, 0);
INSERT INTO "Chine" (Ville, decalage, numville, NumPays) VALUES ('Shenzhen', 7.36, 4, 0);
INSERT INTO "Chine" (Ville, decalage, numville, NumPays) VALUES ('Tianjin', 7.49, 5, 0);
INSERT INTO "Chine" (Ville, decalage, numville, NumPays) VALUES ('Chongqing', 7.06, 6, 0);
INSERT INTO "Chine" (Ville, decalage, numville, NumPays) VALUES ('Chengdu', 6.56, 7, 0);
INSERT INTO "Chine" (Ville, decalage, numville, NumPays) VALUES ('Wuhan', 7.37, 8, 0);
INSERT INTO "Chine" (Ville, decalage, numville, NumPays) VALUES ('Nankin', 7.55, 9, 0);
INSERT INTO "Chine" (Ville, decalage, numville, NumPays) VALUES ('Xi''an', 7.16, 10, 0);
INSERT INTO "Chine" (Ville, decalage, numville, NumPays) VALUES ('Hangzhou', 8.01, 11, 0);
INSERT INTO "Chine" (Ville, decalage, numville, NumPays) VALUES ('Shenyang', 8.14, 12, 0);
INSERT INTO "Chine" (Ville, decalage, numville, NumPays) VALUES ('Harbin', 8.26, 13, 0);
INSERT INTO "Chine" (Ville, decalage, numville, NumPays) VALUES ('Dalian', 8.06, 14, 0);
INSERT INTO "Chine" (Ville, decalage, numville, NumPays) VALUES ('Qingdao', 8.02, 15, 0);
INSERT INTO "Chine" (Ville, decalage, numville, NumPays) VALUES ('Jinan', 7.48, 16, 0);
INSERT INTO "Chine" (Ville, decalage, numville, NumPays) VALUES ('Zhengzhou', 7.35, 17, 0);
INSERT INTO "Chine" (Ville, decalage, numville, NumPays) VALUES ('Changsha', 7.32, 18, 0);
INSERT INTO "Chine" (Ville, decalage, numville, NumPays) VALUES ('Kunming', 6.51, 19, 0);
INSERT INTO "Chine" (Ville, decalage, numville, NumPays) VALUES ('Fuzhou', 7.57, 20, 0);
INSERT INTO "Chine" (Ville, decalage, numville, NumPays) VALUES ('Xiamen', 7.52, 21, 0);
INSERT INTO "Chine" (Ville, decalage, numville, NumPays) VALUES ('Nanning', 7.13, 22, 0);
INSERT INTO "Chine" (Ville, decalage, numville, NumPays) VALUES ('Guiyang', 7.07, 23, 0);
INSERT INTO "Chine" (Ville, decalage, numville, NumPays) VALUES ('Lanzhou', 6.55, 24, 0);
INSERT INTO "Chine" (Ville, decalage, numville, NumPays) VALUES ('Hohhot', 7.27, 25, 0);
INSERT INTO "Chine" (Ville, decalage, numville, NumPays) VALUES ('Ürümqi', 5.50, 26, 0);
INSERT INTO "Chine" (Ville, decalage, numville, NumPays) VALUES ('Lhassa', 6.04, 27, 0);
INSERT INTO "Chine" (Ville, decalage, numville, NumPays) VALUES ('Taiyuan', 7.30, 28, 0);
INSERT INTO "Chine" (Ville, decalage, numville, NumPays) VALUES ('Shijiazhuang', 7.38, 29, 0);
INSERT INTO "Chine" (Ville, decalage, numville, NumPays) VALUES ('Changchun', 8.21, 30, 0);
