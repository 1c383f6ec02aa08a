-- Suisse : périodes d'heure légale et villes. Écrit par GenerePays.py.
CREATE TABLE DECALAGE (
    debut TEXT,
    fin TEXT,
    decalage REAL,
    ZONE TEXT,
    comment TEXT,
    correction TEXT
);
BEGIN;
INSERT INTO DECALAGE VALUES ('0300-01-01 00:00', '1853-07-16 00:00', -100.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1853-07-16 00:00', '1894-06-01 00:00', 0.30, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1894-06-01 00:00', '1941-05-05 01:00', 1.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1941-05-05 01:00', '1941-10-06 02:00', 2.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1941-10-06 02:00', '1942-05-04 01:00', 1.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1942-05-04 01:00', '1942-10-05 02:00', 2.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1942-10-05 02:00', '1981-01-01 00:00', 1.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1981-01-01 00:00', '1996-01-01 00:00', -200.00, NULL, '1,2,1,3,9,2,3', NULL);
INSERT INTO DECALAGE VALUES ('1996-01-01 00:00', '9999-12-31 23:59', -200.00, NULL, '1,2,1,3,10,2,3', NULL);
COMMIT;
CREATE TABLE "Suisse" (
    Ville TEXT,
    decalage REAL,
    numville INTEGER,
    NumPays INTEGER
);
INSERT INTO "Suisse" (Ville, decalage, numville, NumPays) VALUES ('Zurich', 0.34, 1, 0);
INSERT INTO "Suisse" (Ville, decalage, numville, NumPays) VALUES ('Genève', 0.25, 2, 0);
INSERT INTO "Suisse" (Ville, decalage, numville, NumPays) VALUES ('Bâle', 0.30, 3, 0);
INSERT INTO "Suisse" (Ville, decalage, numville, NumPays) VALUES ('Lausanne', 0.27, 4, 0);
INSERT INTO "Suisse" (Ville, decalage, numville, NumPays) VALUES ('Berne', 0.30, 5, 0);
INSERT INTO "Suisse" (Ville, decalage, numville, NumPays) VALUES ('Winterthour', 0.35, 6, 0);
INSERT INTO "Suisse" (Ville, decalage, numville, NumPays) VALUES ('Lucerne', 0.33, 7, 0);
INSERT INTO "Suisse" (Ville, decalage, numville, NumPays) VALUES ('Saint-Gall', 0.38, 8, 0);
INSERT INTO "Suisse" (Ville, decalage, numville, NumPays) VALUES ('Lugano', 0.36, 9, 0);
INSERT INTO "Suisse" (Ville, decalage, numville, NumPays) VALUES ('Bienne', 0.29, 10, 0);
INSERT INTO "Suisse" (Ville, decalage, numville, NumPays) VALUES ('Thoune', 0.31, 11, 0);
INSERT INTO "Suisse" (Ville, decalage, numville, NumPays) VALUES ('Fribourg', 0.29, 12, 0);
INSERT INTO "Suisse" (Ville, decalage, numville, NumPays) VALUES ('Neuchâtel', 0.28, 13, 0);
INSERT INTO "Suisse" (Ville, decalage, numville, NumPays) VALUES ('Sion', 0.29, 14, 0);
INSERT INTO "Suisse" (Ville, decalage, numville, NumPays) VALUES ('Coire', 0.38, 15, 0);
INSERT INTO "Suisse" (Ville, decalage, numville, NumPays) VALUES ('Schaffhouse', 0.35, 16, 0);
INSERT INTO "Suisse" (Ville, decalage, numville, NumPays) VALUES ('La Chaux-de-Fonds', 0.27, 17, 0);
INSERT INTO "Suisse" (Ville, decalage, numville, NumPays) VALUES ('Montreux', 0.28, 18, 0);
INSERT INTO "Suisse" (Ville, decalage, numville, NumPays) VALUES ('Delémont', 0.29, 19, 0);
INSERT INTO "Suisse" (Ville, decalage, numville, NumPays) VALUES ('Bellinzone', 0.36, 20, 0);
