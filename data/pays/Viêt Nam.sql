-- Viêt Nam : périodes d'heure légale et villes. Écrit par GenerePays.py.
CREATE TABLE DECALAGE (
    debut TEXT,
    fin TEXT,
    decalage REAL,
    ZONE TEXT,
    comment TEXT,
    correction TEXT
);
BEGIN;
INSERT INTO DECALAGE VALUES ('0300-01-01 00:00', '1906-07-01 00:00', -100.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1906-07-01 00:00', '1911-05-01 00:00', 7.06, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1911-05-01 00:00', '1942-12-31 23:00', 7.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1942-12-31 23:00', '1945-03-14 23:00', 8.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1945-03-14 23:00', '1945-09-02 00:00', 9.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1945-09-02 00:00', '1947-04-01 00:00', 7.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1947-04-01 00:00', '1955-07-01 01:00', 8.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1955-07-01 01:00', '1959-12-31 23:00', 7.00, NULL, NULL, NULL);
INSERT INTO DECALAGE VALUES ('1959-12-31 23:00', '1975-06-13 00:00', 7.00, '1', '1 Nord,2 Sud', NULL);
INSERT INTO DECALAGE VALUES ('1959-12-31 23:00', '1975-06-13 00:00', 8.00, '2', '1 Nord,2 Sud', NULL);
INSERT INTO DECALAGE VALUES ('1975-06-13 00:00', '9999-12-31 23:59', 7.00, NULL, NULL, NULL);
COMMIT;
CREATE TABLE "Viêt Nam" (
    Ville TEXT,
    decalage REAL,
    numville INTEGER,
    NumPays INTEGER
);
INSERT INTO "Viêt Nam" (Ville, decalage, numville, NumPays) VALUES ('Hà Nội', 7.03, 1, 1);
INSERT INTO "Viêt Nam" (Ville, decalage, numville, NumPays) VALUES ('Hải Phòng', 7.07, 2, 1);
INSERT INTO "Viêt Nam" (Ville, decalage, numville, NumPays) VALUES ('Nam Định', 7.05, 3, 1);
INSERT INTO "Viêt Nam" (Ville, decalage, numville, NumPays) VALUES ('Vinh', 7.03, 4, 1);
INSERT INTO "Viêt Nam" (Ville, decalage, numville, NumPays) VALUES ('Thái Nguyên', 7.03, 5, 1);
INSERT INTO "Viêt Nam" (Ville, decalage, numville, NumPays) VALUES ('Lạng Sơn', 7.07, 6, 1);
INSERT INTO "Viêt Nam" (Ville, decalage, numville, NumPays) VALUES ('Hạ Long', 7.08, 7, 1);
INSERT INTO "Viêt Nam" (Ville, decalage, numville, NumPays) VALUES ('Điện Biên Phủ', 6.52, 8, 1);
INSERT INTO "Viêt Nam" (Ville, decalage, numville, NumPays) VALUES ('Thanh Hóa', 7.03, 9, 1);
INSERT INTO "Viêt Nam" (Ville, decalage, numville, NumPays) VALUES ('Huế', 7.10, 10, 2);
INSERT INTO "Viêt Nam" (Ville, decalage, numville, NumPays) VALUES ('Đà Nẵng', 7.13, 11, 2);
INSERT INTO "Viêt Nam" (Ville, decalage, numville, NumPays) VALUES ('Hội An', 7.13, 12, 2);
INSERT INTO "Viêt Nam" (Ville, decalage, numville, NumPays) VALUES ('Quy Nhơn', 7.17, 13, 2);
INSERT INTO "Viêt Nam" (Ville, decalage, numville, NumPays) VALUES ('Nha Trang', 7.17, 14, 2);
INSERT INTO "Viêt Nam" (Ville, decalage, numville, NumPays) VALUES ('Đà Lạt', 7.14, 15, 2);
INSERT INTO "Viêt Nam" (Ville, decalage, numville, NumPays) VALUES ('Buôn Ma Thuột', 7.12, 16, 2);
INSERT INTO "Viêt Nam" (Ville, decalage, numville, NumPays) VALUES ('Hô-Chi-Minh-Ville', 7.07, 17, 2);
INSERT INTO "Viêt Nam" (Ville, decalage, numville, NumPays) VALUES ('Biên Hòa', 7.07, 18, 2);
INSERT INTO "Viêt Nam" (Ville, decalage, numville, NumPays) VALUES ('Vũng Tàu', 7.08, 19, 2);
INSERT INTO "Viêt Nam" (Ville, decalage, numville, NumPays) VALUES ('Cần Thơ', 7.03, 20, 2);
INSERT INTO "Viêt Nam" (Ville, decalage, numville, NumPays) VALUES ('Mỹ Tho', 7.05, 21, 2);
INSERT INTO "Viêt Nam" (Ville, decalage, numville, NumPays) VALUES ('Rạch Giá', 7.00, 22, 2);
INSERT INTO "Viêt Nam" (Ville, decalage, numville, NumPays) VALUES ('Phan Thiết', 7.12, 23, 2);
INSERT INTO "Viêt Nam" (Ville, decalage, numville, NumPays) VALUES ('Pleiku', 7.12, 24, 2);
